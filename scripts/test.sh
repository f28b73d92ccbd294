#!/usr/bin/env bash
# Sets up the machine, checks the formatting, builds Tintwick once and runs every test, runs
# clang-tidy over src/ and tools/; then builds the toolkit-free layers again with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (the Qt layers too with
# TINTWICK_SANITIZE_UI=1), runs their tests under them and gives every fuzz target a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh test --with-sources # the fuzz build compiles giflib and libjpeg-turbo

# Formatting: every C++ file as the project's .clang-format writes it.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
# Includes are written from src/ ("files/FileIoU.h"); a bare name would be found beside the
# including file and slip past the layers' include roots.
if git grep -nE '#include "[^/]+"' -- src; then
    echo "test.sh: write includes in src/ from src/ (\"folder/Name.h\")" >&2
    exit 1
fi

build_dir="${TINTWICK_BUILD_DIR:-build}"
# Line tables are all a failing test's backtrace needs; full debug information costs a fifth
# of the build.
scripts/build.sh -DTINTWICK_WERROR=ON -DBUILD_TESTING=ON -DTINTWICK_BENCH=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"

# Static checks (.clang-tidy) over every source file of src/ and tools/. Any finding fails.
# shellcheck disable=SC2046 # one file name per word
run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" $(git ls-files 'src/*.cpp' 'tools/*.cpp')

# The sanitizer build: the toolkit-free layers with their tests, and the fuzz targets. The Qt
# layers and the screens' tests join with TINTWICK_SANITIZE_UI=1; they cost a 2-core machine
# about four minutes and have found little the normal Qt tests miss, so CI leaves them out.
asan_dir="${TINTWICK_ASAN_BUILD_DIR:-build-asan}"
asan_ui=OFF
[[ ${TINTWICK_SANITIZE_UI:-0} == 1 ]] && asan_ui=ON
CC=clang CXX=clang++ cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTWICK_WERROR=ON -DTINTWICK_BENCH=OFF -DTINTWICK_FUZZ=ON -DTINTWICK_SANITIZE=ON \
    -DTINTWICK_UI="$asan_ui" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
cmake --build "$asan_dir" --parallel "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$asan_dir" --output-on-failure --parallel "$(nproc)"
TINTWICK_FUZZ_BUILD_DIR="$asan_dir" scripts/fuzz.sh "${TINTWICK_FUZZ_SMOKE_SECONDS:-10}"
