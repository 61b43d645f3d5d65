#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the demo need.
# Idempotent: does nothing when all of them are present.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format
    qtbase5-dev libqt5sql5-sqlite qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libqcustomplot-dev libcjson-dev
    libavcodec-dev libavformat-dev libavutil-dev libswscale-dev ffmpeg
    libgtest-dev libgmock-dev libbenchmark-dev
    libxlsxwriter-dev libminizip-dev
    sqlite3 libsqlite3-dev
    xvfb xauth
    fontconfig fonts-wqy-microhei
    fonts-fork-awesome python3-fonttools
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: all packages present"
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
