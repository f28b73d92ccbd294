#!/usr/bin/env bash
# Sets up the machine, builds Tintwick once and runs every test; then builds the core with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer, runs its tests under them and gives
# every fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
scripts/build.sh -DTINTWICK_WERROR=ON
ctest --test-dir "${TINTWICK_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"

# The sanitizer build: the toolkit-free core, its tests and the fuzz targets.
asan_dir="${TINTWICK_ASAN_BUILD_DIR:-build-asan}"
CC=clang CXX=clang++ cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTWICK_WERROR=ON -DTINTWICK_UI=OFF -DTINTWICK_BENCH=OFF -DTINTWICK_FUZZ=ON \
    -DTINTWICK_SANITIZE=ON
cmake --build "$asan_dir" --parallel "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$asan_dir" --output-on-failure --parallel "$(nproc)"
TINTWICK_FUZZ_BUILD_DIR="$asan_dir" scripts/fuzz.sh "${TINTWICK_FUZZ_SMOKE_SECONDS:-10}"
