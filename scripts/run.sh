#!/usr/bin/env bash
# Configures and builds, then runs the game in a window (extra arguments go to the game).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j8
exec "$build/creekside" "$@"
