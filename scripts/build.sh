#!/usr/bin/env bash
# Configures and builds into build/ (or $KVT_BUILD_DIR). Arguments are passed
# to cmake's configure step, e.g. -DKVT_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KVT_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j"$(nproc)"
