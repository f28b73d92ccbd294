#!/usr/bin/env bash
# Installs the Debian packages Tintwick needs to build, run and test.
#
#   scripts/setup-debian.sh [--with-sources]
#
# --with-sources also makes the release's source packages available to `apt-get source`
# (scripts/setup-debian-sources.sh): the fuzz build compiles giflib and libjpeg-turbo from them.
set -euo pipefail
cd "$(dirname "$0")/.."

with_sources=0
for option in "$@"; do
    case $option in
    --with-sources) with_sources=1 ;;
    *)
        echo "usage: scripts/setup-debian.sh [--with-sources]" >&2
        exit 2
        ;;
    esac
done

packages=(
    build-essential cmake ninja-build ccache pkg-config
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

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
if [ ${#missing[@]} -ne 0 ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
if [ $with_sources -eq 1 ]; then
    $sudo scripts/setup-debian-sources.sh
fi
