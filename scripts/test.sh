#!/usr/bin/env bash
# Sets up the machine, builds Tintwick once and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh -DTINTWICK_WERROR=ON
ctest --test-dir "${TINTWICK_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
