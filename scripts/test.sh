#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless against the
# project's own loopback simulators. KVT_BUILD_DIR names the build folder,
# KVT_CMAKE_OPTIONS adds configure options; arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

read -r -a options <<<"${KVT_CMAKE_OPTIONS:-}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "${options[@]}"

# The tests' own environment (offscreen platform, loopback devices, a
# temporary program folder per test) comes from ctest; Qt only wants a
# private runtime folder.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# Every wait in the tests is a bound for an idle machine times this factor.
# Twice the idle bounds held on a machine loaded far past its cores (the
# README says how it was measured); a slower one raises it further.
export KVT_TEST_TIME_FACTOR=${KVT_TEST_TIME_FACTOR:-2}

# Most tests spend their time waiting on events, so twice as many run as
# there are processors.
cd "${KVT_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$((2 * $(nproc)))" "$@"
