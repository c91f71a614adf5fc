#!/usr/bin/env bash
# Configures and builds the game alone (the tests have their own command), then runs it in a window; extra
# arguments go to the game (build/creekside --help lists them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
. "$root/scripts/configure.sh"
creek_configure "$build"
echo "Building the game; the first build takes a minute or two, later ones a few seconds."
cmake --build "$build" -j8 --target creekside
exec "$build/creekside" "$@"
