#!/usr/bin/env bash
# Sets up the machine for building and running, builds the programs (no tests) and starts
# Tintwick on its default theme and pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
# Checked first, so a machine without a desktop learns it before the packages and the build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display: Tintwick opens a window, so start it from a desktop session" >&2
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Nothing was installed or built." >&2
    exit 1
fi
scripts/setup-debian.sh run
scripts/build.sh -DBUILD_TESTING=OFF -DTINTWICK_BENCH=OFF
exec "${TINTWICK_BUILD_DIR:-build}"/prog/tintwick
