#!/usr/bin/env bash
# Fuzzes the readers of outside files for a bounded time, as many targets at once as there are
# cores.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 60); targets: picture gif bmp jpeg cursor settings palette wave
# userstore png (default all; "fuzz_gif" works as well as "gif"). Builds the fuzz targets with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz (or
# $TINTWICK_FUZZ_BUILD_DIR) if needed, giflib and libjpeg-turbo too from their Debian source
# packages (scripts/setup-debian.sh --with-sources); makes the seed corpora with our own
# encoders, and keeps each target's corpus in <build>/corpus/<target>. A target may use 512 MB.
# Prints executions, seconds and crashes per target and exits non-zero on any crash; a crashing
# input is kept in <build>/findings/<target>/ (replay it: <build>/fuzz/fuzz_<target> <file>, and
# keep it in tests/data/reliability/<target>/ once the reader is fixed).
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(picture gif bmp jpeg cursor settings palette wave userstore png)
seconds=60
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
targets=("${@#fuzz_}") # "fuzz_gif" names the target "gif" as well
if [[ ${#targets[@]} -eq 0 ]]; then
    targets=("${all_targets[@]}")
fi
for target in "${targets[@]}"; do
    if [[ " ${all_targets[*]} " != *" $target "* ]]; then
        echo "fuzz.sh: unknown target '$target' (targets: ${all_targets[*]})" >&2
        exit 2
    fi
done

build_dir="${TINTWICK_FUZZ_BUILD_DIR:-build-fuzz}"
if [[ ! -f $build_dir/CMakeCache.txt ]]; then
    CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTINTWICK_UI=OFF -DTINTWICK_BENCH=OFF -DTINTWICK_FUZZ=ON -DTINTWICK_SANITIZE=ON
fi
cmake --build "$build_dir" --target fuzz_make_seeds "${targets[@]/#/fuzz_}"

seeds="$build_dir/seeds"
rm -rf "$seeds"
"$build_dir/fuzz/fuzz_make_seeds" "$seeds"

# Any undefined behaviour stops the target with a stack; leaks count as findings too.
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# One target's run; its report line goes to <build>/logs/<target>.report.
fuzz_target() {
    local target=$1
    local corpus="$build_dir/corpus/$target"
    local findings="$build_dir/findings/$target"
    local log="$build_dir/logs/$target.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    local options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=512
        -artifact_prefix="$findings/")
    case $target in
    settings | palette) options+=(-dict=fuzz/settings.dict) ;;
    esac
    local before
    before=$(find "$findings" -type f | wc -l)
    echo "== fuzz_$target for ${seconds}s (log: $log)"
    local start
    start=$(date +%s)
    local status=0
    "$build_dir/fuzz/fuzz_$target" "${options[@]}" "$corpus" "$seeds/$target" >"$log" 2>&1 ||
        status=$?
    local elapsed=$(($(date +%s) - start))
    local executions
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    local crashes=$(($(find "$findings" -type f | wc -l) - before))
    if [[ $status -ne 0 && $crashes -eq 0 ]]; then
        crashes=1 # stopped without leaving an input: the log tells why
    fi
    if [[ $crashes -ne 0 ]]; then
        grep -E "ERROR|runtime error|SUMMARY|Test unit written" "$log" | head -5 >&2 || true
    fi
    printf '%-10s %12s %8s %8s\n' "$target" "${executions:-?}" "$elapsed" "$crashes" \
        >"$build_dir/logs/$target.report"
}

# As many targets at once as there are cores: each runs for its own time whatever the others do.
running=0
for target in "${targets[@]}"; do
    if [[ $running -ge $(nproc) ]]; then
        wait -n
        running=$((running - 1))
    fi
    fuzz_target "$target" &
    running=$((running + 1))
done
wait

failed=0
report=()
for target in "${targets[@]}"; do
    line=$(cat "$build_dir/logs/$target.report")
    report+=("$line")
    [[ $(awk '{print $4}' <<<"$line") == 0 ]] || failed=1
done

printf '\n%-10s %12s %8s %8s\n' target executions seconds crashes
printf '%s\n' "${report[@]}"
if [[ $failed -ne 0 ]]; then
    echo "Crashing inputs are in $build_dir/findings/." >&2
fi
exit $failed
