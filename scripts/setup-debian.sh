#!/usr/bin/env bash
# Installs the Debian packages Tintwick needs to build, run and test.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config git
    libgif-dev libjpeg62-turbo-dev libcrypt-dev
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    libopencv-imgproc-dev # a reference for the benchmarks only, about 7 MB
    clang libclang-rt-14-dev clang-format clang-tidy
    xvfb xauth xdotool imagemagick poppler-utils x11-utils fonts-dejavu-core
    desktop-file-utils dpkg-dev file lintian appstream qt6-translations-l10n
    weston qt6-wayland
    locales # a Turkish locale for the tests of case in file names
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
