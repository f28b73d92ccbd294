#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a family gets: the
# program folder with the picture-file tool, the command, the menu entry and its icon; then
# starts the installed program by its command in a real window (tintwick_e2e), also from a
# read-only folder.
#   install_test.sh BUILD_DIR TINTWICK_E2E
set -euo pipefail

build_dir=$1
harness=$2

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# The program may run as another user below: let it reach the prefix.
chmod 755 "$work"
prefix=$work/usr
folder=$prefix/lib/tintwick

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# The command is a relative link into the program folder.
[ -L "$prefix/bin/tintwick" ] || fail "bin/tintwick is not a symbolic link"
[ "$(readlink -f "$prefix/bin/tintwick")" = "$folder/tintwick" ] ||
    fail "bin/tintwick points to $(readlink "$prefix/bin/tintwick")"
case "$(readlink "$prefix/bin/tintwick")" in
/*) fail "bin/tintwick is an absolute link: it breaks when the tree moves" ;;
esac

# The program folder: program, tool, settings, languages, palettes, help, themes, pictures.
for f in tintwick twkpack; do
    [ -x "$folder/$f" ] || fail "$f missing or not executable"
done
for f in tintwick.ini settings.ini catalog.ini tintwick_English.ini tintwick_German.ini \
    help/index.html help/index_de.html; do
    [ -s "$folder/$f" ] || fail "$f missing"
done
ls "$folder"/palettes/*.ini >/dev/null 2>&1 || fail "no palettes"
for res in 800x600 1024x768 1366x768; do
    [ -s "$folder/themes/default_$res/theme.ini" ] || fail "theme copy $res missing"
done
# Every picture the catalogue lists is there.
entries=0
while IFS= read -r line; do
    line=${line%$'\r'}
    case "$line" in
    \[*) section=$line ;;
    *=*)
        if [ "${section:-}" = "[Catalog]" ]; then
            entry=${line%%=*}
            [ -s "$folder/pictures/$entry" ] || fail "catalogue lists $entry, not installed"
            entries=$((entries + 1))
        fi
        ;;
    esac
done <"$folder/catalog.ini"
[ "$entries" -gt 0 ] || fail "the installed catalogue is empty"

# Nothing lands outside the program folder, the command, the menu entry and the icon.
unexpected=$(find "$prefix" \( -type f -o -type l \) -printf '%P\n' | grep -v \
    -e '^lib/tintwick/' -e '^bin/tintwick$' \
    -e '^share/applications/tintwick\.desktop$' \
    -e '^share/icons/hicolor/256x256/apps/tintwick\.png$' || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

# The menu entry is valid (no errors, warnings or hints) and names our command and icon.
desktop=$prefix/share/applications/tintwick.desktop
command -v desktop-file-validate >/dev/null ||
    fail "desktop-file-validate missing (scripts/setup-debian.sh installs desktop-file-utils)"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "menu entry invalid: $report"
[ -z "$report" ] || fail "menu entry: $report"
grep -qx 'Exec=tintwick' "$desktop" || fail "menu entry does not run the tintwick command"
grep -qx 'Icon=tintwick' "$desktop" || fail "menu entry names another icon"
icon=$prefix/share/icons/hicolor/256x256/apps/tintwick.png
[ "$(identify -format '%m %wx%h' "$icon")" = "PNG 256x256" ] || fail "icon is not a 256x256 PNG"

# The picture-file tool runs from where it is installed.
"$folder/twkpack" --help | grep -q '^Usage:' || fail "twkpack --help shows no usage"
first=$(sed -n '/^\[Catalog\]/,$ { /=/ { s/=.*//; p; q } }' "$folder/catalog.ini")
"$folder/twkpack" info "$folder/pictures/$first" | grep -q '^Size:' ||
    fail "twkpack cannot read an installed picture"

# The installed program in a real window, started by its command.
"$harness" installed "$prefix"

# A read-only program folder that has lost a picture: the program reports the picture, then
# that it cannot strike it from the catalogue, and goes on with the next one.
rm "$folder/pictures/$first"
chmod -R a-w "$folder"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    # No permission stops root: the program runs as nobody (65534) instead.
    if ! command -v setpriv >/dev/null; then
        echo "SKIP read-only folder: running as root without setpriv (util-linux)"
        exit 0
    fi
    as_user=(--as-user 65534:65534)
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
    runner=()
fi
if "${runner[@]}" test -w "$folder/catalog.ini"; then
    echo "SKIP read-only folder: the program folder stays writable for its user"
    exit 0
fi
"$harness" read-only "$prefix" "${as_user[@]}"

echo "installation checked: $entries pictures, command, menu entry, icon, twkpack, read-only"
