#!/usr/bin/env bash
# Installs the Debian packages Tintwick needs:
#   setup-debian.sh run    to build and run the programs (scripts/run.sh)
#   setup-debian.sh test   also to build and run every test, benchmark and check (scripts/test.sh);
#                          the same without a word
# --with-sources after either also makes the release's source packages available to
# `apt-get source` (scripts/setup-debian-sources.sh): the fuzz build compiles giflib and
# libjpeg-turbo from them.
set -euo pipefail
cd "$(dirname "$0")/.."

run_packages=(
    build-essential cmake ninja-build pkg-config
    libgif-dev libjpeg62-turbo-dev libpng-dev libcrypt-dev
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n
    fonts-dejavu-core
    espeak-ng # speaks the voices at build time
)
test_packages=(
    ccache git
    libgtest-dev libgmock-dev libbenchmark-dev
    libopencv-imgproc-dev # a reference for the benchmarks only, about 7 MB
    clang libclang-rt-14-dev clang-format clang-tidy
    llvm # llvm-symbolizer: the sanitizers name functions, which the leak suppressions match
    xvfb xauth xdotool imagemagick poppler-utils x11-utils
    desktop-file-utils dpkg-dev file lintian appstream
    weston qt6-wayland
    locales # a Turkish locale for the tests of case in file names
)

usage() {
    echo "usage: setup-debian.sh [run|test] [--with-sources]" >&2
    exit 2
}
packages=("${run_packages[@]}" "${test_packages[@]}")
with_sources=0
if [ $# -gt 0 ] && [[ $1 != --* ]]; then
    case $1 in
    run) packages=("${run_packages[@]}") ;;
    test) ;;
    *) usage ;;
    esac
    shift
fi
case "${1:-}" in
--with-sources) with_sources=1 ;;
"") ;;
*) usage ;;
esac
[ $# -le 1 ] || usage

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ] && [ $with_sources -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "setup-debian.sh: installing ${missing[*]:-the source entries} needs root." >&2
        echo "Run this as root, or install sudo and allow this user to use it." >&2
        exit 1
    fi
    sudo=(sudo)
fi
if [ ${#missing[@]} -ne 0 ]; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
fi
if [ $with_sources -eq 1 ]; then
    "${sudo[@]}" scripts/setup-debian-sources.sh
fi
