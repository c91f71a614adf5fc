#!/usr/bin/env bash
# Configures and builds, then runs the game (until the game exists: a short headless run of the engine).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j8
if [ -x "$build/creekside" ]; then exec "$build/creekside" "$@"; fi
exec "$build/platform/creek_engine_demo"
