#!/usr/bin/env bash
# Every program and tool we build answers --help with its usage, and refuses an unknown
# option or a stray word with its usage on stderr and exit code 2, writing nothing: a
# mistyped option must never become the name of a folder or file.
#   check_command_lines.sh NAME=PROGRAM...
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

declare -A program
for pair in "$@"; do
    program[${pair%%=*}]=${pair#*=}
done

# name | expected exit code | arguments
cases=(
    "tintwick|2|--no-such-option"
    "tintwick|2|--version --no-such-option"
    "tintwick|0|--help"
    "tintwick-parent|2|--no-such-option"
    "tintwick-parent|0|--help"
    "twkpack|2|--no-such-option"
    "twkpack|2|pack picture.gif -o out.twk --no-such-option"
    "twkpack|2|set-password --no-such-option"
    "twkpack|0|--help"
    "themegen|2|--no-such-option"
    "themegen|2|out --no-such-option"
    "themegen|2|out --preview --no-such-option"
    "themegen|0|--help"
    "themegen|0|out --help"
    "voicefit|2|--no-such-option"
    "voicefit|2|voices stray"
    "voicefit|0|--help"
    "tintwick_pictures|2|--no-such-option"
    "tintwick_pictures|2|--data out --twkpack twkpack --no-such-option"
    "tintwick_pictures|2|stray"
    "tintwick_pictures|0|--help"
    "tintwick_e2e|2|--no-such-option"
    "tintwick_e2e|2|colouring prog --no-such-option"
    "app_bench|2|--no-such-option"
    "files_bench|2|--no-such-option"
    "model_bench|2|--no-such-option"
    "painting_bench|2|--benchmark_filter=none --no-such-option"
    "fuzz_make_seeds|2|--no-such-option"
    "fuzz_make_seeds|0|--help"
)

for row in "${cases[@]}"; do
    IFS='|' read -r name expected arguments <<<"$row"
    exe=${program[$name]:-}
    # The benchmarks and the fuzz tools exist only in the builds that make them.
    [ -n "$exe" ] || continue
    run=$work/run
    rm -rf "$run" && mkdir "$run"
    # shellcheck disable=SC2086 # the arguments are words on purpose
    (cd "$run" && env -u DISPLAY -u WAYLAND_DISPLAY "$exe" $arguments \
        >"$work/out" 2>"$work/err")
    code=$?
    what="$name $arguments"
    [ "$code" = "$expected" ] || fail "$what: exit code $code, not $expected"
    if [ "$expected" = 0 ]; then
        grep -qi usage "$work/out" || fail "$what: no usage on stdout"
    else
        grep -qi usage "$work/err" || fail "$what: no usage on stderr"
        [ ! -s "$work/out" ] || fail "$what: wrote to stdout"
    fi
    written=$(find "$run" -mindepth 1 -maxdepth 1 -printf '%f ')
    [ -z "$written" ] || fail "$what: wrote $written"
done

[ "$failures" = 0 ] || exit 1
echo "every program refuses unknown options and writes nothing"
