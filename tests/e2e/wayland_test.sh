#!/usr/bin/env bash
# The program on a Wayland desktop (a headless weston): it starts and shows its start screen,
# covering the display, without anything the window system refuses there.
#   wayland_test.sh PROGRAM_FOLDER
set -euo pipefail
program_folder=$1
width=1366
height=768
theme="$program_folder/themes/default_${width}x${height}"

work=$(mktemp -d)
weston_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "wayland_test: $*" >&2
    [ -f "$work/weston.log" ] && tail -20 "$work/weston.log" >&2
    [ -f "$work/program.log" ] && cat "$work/program.log" >&2
    exit 1
}

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
socket=tintwick-test
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width="$width" \
    --height="$height" --debug --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"

mkdir -p "$work/home/.config"
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" "$program_folder/tintwick" >"$work/program.log" 2>&1 &
program_pid=$!

# The start screen's Play button in its resting image, where a start screen centred on the
# display puts it (give or take a pixel of rounding).
read -r form_w form_h <<<"$(identify -format "%w %h" "$theme/frmVxSplashBg.jpg")"
play_x=$(sed -n '/^\[frmVxSplashPlay\]/,/^\[/s/^x=//p' "$theme/theme.ini")
play_y=$(sed -n '/^\[frmVxSplashPlay\]/,/^\[/s/^y=//p' "$theme/theme.ini")
read -r play_w play_h <<<"$(identify -format "%w %h" "$theme/frmVxSplashPlay0.bmp")"
left=$(((width - form_w) / 2 + play_x))
top=$(((height - form_h) / 2 + play_y))
found=""
for _ in $(seq 40); do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && WAYLAND_DISPLAY="$socket" timeout 10 weston-screenshooter) >/dev/null 2>&1 || true
    shot=$(find "$work" -maxdepth 1 -name 'wayland-screenshot-*.png' | head -1)
    if [ -n "$shot" ]; then
        # Nothing of weston's own desktop shows: the corners are the program's backdrop.
        corners=$(convert "$shot" -format '%[pixel:p{0,0}] %[pixel:p{0,767}] %[pixel:p{1365,0}]' info:)
        read -r a b c <<<"$corners"
        if [ "$a" = "$b" ] && [ "$a" = "$c" ]; then
            for dy in -1 0 1; do
                for dx in -1 0 1; do
                    convert "$shot" -crop "${play_w}x${play_h}+$((left + dx))+$((top + dy))" +repage \
                        "$work/play.png"
                    if [ "$(compare -metric AE "$work/play.png" "$theme/frmVxSplashPlay0.bmp" \
                        null: 2>&1 || true)" = "0" ]; then
                        found=yes
                    fi
                done
            done
        fi
    fi
    [ -n "$found" ] && break
    sleep 0.5
done
[ -n "$found" ] || fail "the start screen did not show, covering the display"
echo "wayland_test: the start screen shows on a Wayland desktop"
