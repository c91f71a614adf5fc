#!/usr/bin/env bash
# Installs, by name, the Debian packages that the game, its tests and its benchmarks need.
# Run as root or with sudo.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "setup.sh installs packages: run it as root or with sudo" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
xargs -a "$here/packages.txt" apt-get install -y --no-install-recommends
