#!/usr/bin/env bash
# Sets up the machine, checks the formatting, builds Tintwick once and runs every test, runs
# clang-tidy over src/ and tools/; then builds it again with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs its tests under them (the end-to-end ones aside) and gives
# every fuzz target a short run.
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

# The sanitizer build: everything but the benchmarks and the end-to-end tests, the screens'
# tests offscreen, and the fuzz targets.
asan_dir="${TINTWICK_ASAN_BUILD_DIR:-build-asan}"
CC=clang CXX=clang++ cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTINTWICK_WERROR=ON -DTINTWICK_BENCH=OFF -DTINTWICK_FUZZ=ON -DTINTWICK_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG"
cmake --build "$asan_dir" --parallel "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$asan_dir" --output-on-failure --parallel "$(nproc)"
TINTWICK_FUZZ_BUILD_DIR="$asan_dir" scripts/fuzz.sh "${TINTWICK_FUZZ_SMOKE_SECONDS:-10}"
