#!/usr/bin/env bash
# Installs, by name, the Debian packages that the game, its tests and its benchmarks need.
# Run as root, or as a user who may use sudo (it asks sudo for the install itself).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo > /dev/null; then exec sudo "$0" "$@"; fi
    echo "setup.sh installs packages: run it as root or with sudo" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
xargs -a "$here/packages.txt" apt-get install -y --no-install-recommends
