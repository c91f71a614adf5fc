#!/usr/bin/env bash
# Configures, builds and runs every test.
# Usage: scripts/test.sh [build-dir [extra cmake options...]]   (build dir: build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
[ $# -gt 0 ] && shift
. "$root/scripts/configure.sh"
creek_configure "$build" "$@"
cmake --build "$build" -j8
# No session bus for the tests: without one, SDL's video start forks to start one, and a fork beside the
# game's loading threads can hang the sanitizer build's child in its allocator.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Window tests need a display: without one, a virtual one.
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then run=(xvfb-run -a); fi
"${run[@]}" ctest --test-dir "$build" --output-on-failure -j8
