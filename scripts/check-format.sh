#!/usr/bin/env bash
# Fails when a C++ source differs from the style described in .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
