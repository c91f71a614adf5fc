#!/usr/bin/env bash
# Configures, builds and runs every test.
# Usage: scripts/test.sh [build-dir [extra cmake options...]]   (build dir: build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
[ $# -gt 0 ] && shift
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j8
# Window tests need a display: without one, a virtual one.
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then run=(xvfb-run -a); fi
"${run[@]}" ctest --test-dir "$build" --output-on-failure -j8
