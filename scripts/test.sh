#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless against the
# project's own loopback simulators.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KVT_HOME=$home
export QT_QPA_PLATFORM=offscreen
export FERROVANE_DEVICE_HOST=127.0.0.1
export XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

cd "${KVT_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)" "$@"
