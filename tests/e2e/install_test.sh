#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks what a family gets: the
# program, its data folder, the computer's settings, the picture-file tool, the command, the
# menu entry, icons, software-centre entry and manual pages; the settings' order of lookup;
# then starts the installed program by its command in a real window (tintwick_e2e), also
# from a read-only folder.
#   install_test.sh BUILD_DIR TINTWICK_E2E VERSION
set -euo pipefail

build_dir=$1
harness=$2
version=$3

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# The program may run as another user below: let it reach the prefix.
chmod 755 "$work"
prefix=$work/usr
programs=$prefix/lib/tintwick
folder=$prefix/share/tintwick
config=$work/etc/tintwick

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

# The command is a relative link to the program.
[ -L "$prefix/bin/tintwick" ] || fail "bin/tintwick is not a symbolic link"
[ "$(readlink -f "$prefix/bin/tintwick")" = "$programs/tintwick" ] ||
    fail "bin/tintwick points to $(readlink "$prefix/bin/tintwick")"
case "$(readlink "$prefix/bin/tintwick")" in
/*) fail "bin/tintwick is an absolute link: it breaks when the tree moves" ;;
esac

# The programs; the data folder: settings as shipped, languages, palettes, help, themes,
# pictures; the computer's settings beside the prefix.
[ -x "$programs/tintwick" ] || fail "the program is missing or not executable"
[ -x "$prefix/bin/twkpack" ] || fail "bin/twkpack is missing or not executable"
for f in tintwick.ini settings.ini catalog.ini; do
    [ -s "$folder/$f" ] || fail "$f missing"
done
# Every language file and help page of the source tree, as it is there.
source_data=$(cd "$(dirname "$0")/../../data" && pwd)
languages=0
for source in "$source_data"/tintwick_*.ini "$source_data"/help/*.html; do
    f=${source#"$source_data"/}
    cmp -s "$source" "$folder/$f" || fail "$f missing or not as shipped"
    languages=$((languages + 1))
done
[ "$languages" -gt 2 ] || fail "no language files found in $source_data"
# The computer's settings are templates of the shipped ones: they set no key, and list every
# shipped key commented out without its value (so a changed default leaves them as they were).
for f in tintwick.ini settings.ini; do
    [ -s "$config/$f" ] || fail "the computer's $f is missing"
    ! grep -v -e '^;' -e '^\[' -e '^$' "$config/$f" ||
        fail "the computer's $f sets the keys above"
    keys=$(sed -n 's/^\([^;[][^=]*\)=.*/\1/p' "$folder/$f")
    [ -n "$keys" ] || fail "no keys in the shipped $f"
    while IFS= read -r key; do
        grep -qxF "; $key=" "$config/$f" || fail "the computer's $f does not list $key"
    done <<<"$keys"
    [ "$(grep '^\[' "$folder/$f")" = "$(grep '^\[' "$config/$f")" ] ||
        fail "the computer's $f does not have the shipped groups"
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

# Nothing else: only programs under lib/tintwick, nothing but the two settings in etc.
unexpected=$(find "$work" \( -type f -o -type l \) -printf '%P\n' | grep -v \
    -e '^usr/lib/tintwick/tintwick\(-parent\)\?$' -e '^usr/share/tintwick/' \
    -e '^usr/bin/tintwick\(-parent\)\?$' \
    -e '^usr/bin/twkpack$' -e '^etc/tintwick/tintwick\.ini$' -e '^etc/tintwick/settings\.ini$' \
    -e '^usr/share/applications/tintwick\(-parent\)\?\.desktop$' \
    -e '^usr/share/metainfo/tintwick\.metainfo\.xml$' \
    -e '^usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/tintwick\.png$' \
    -e '^usr/share/icons/hicolor/scalable/apps/tintwick\.svg$' \
    -e '^usr/share/man/man1/\(tintwick\|twkpack\|tintwick-parent\)\.1\.gz$' \
    -e '^usr/share/doc/tintwick/\(copyright\|changelog\.gz\)$' || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

# The menu entry is valid (no errors, warnings or hints) and names our command and icon.
desktop=$prefix/share/applications/tintwick.desktop
command -v desktop-file-validate >/dev/null ||
    fail "desktop-file-validate missing (scripts/setup-debian.sh installs desktop-file-utils)"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "menu entry invalid: $report"
[ -z "$report" ] || fail "menu entry: $report"
grep -qx 'Exec=tintwick' "$desktop" || fail "menu entry does not run the tintwick command"
grep -qx 'Icon=tintwick' "$desktop" || fail "menu entry names another icon"
# The parent's window's own entry.
parent_desktop=$prefix/share/applications/tintwick-parent.desktop
report=$(desktop-file-validate "$parent_desktop" 2>&1) || fail "parent's menu entry invalid: $report"
[ -z "$report" ] || fail "parent's menu entry: $report"
grep -qx 'Exec=tintwick-parent' "$parent_desktop" || fail "parent's menu entry runs something else"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/tintwick.png
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x$size" ] ||
        fail "icon $size is not a ${size}x$size PNG"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/tintwick.svg" || fail "no SVG icon"

# The software-centre entry is valid and names the menu entry.
metainfo=$prefix/share/metainfo/tintwick.metainfo.xml
command -v appstreamcli >/dev/null ||
    fail "appstreamcli missing (scripts/setup-debian.sh installs appstream)"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "software-centre entry invalid: $report"
grep -q '<launchable type="desktop-id">tintwick.desktop</launchable>' "$metainfo" ||
    fail "the software-centre entry does not name the menu entry"

# Every program answers --help and --version without a display.
for program in "$prefix/bin/tintwick" "$prefix/bin/twkpack" "$prefix/bin/tintwick-parent"; do
    name=$(basename "$program")
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q '^Usage:' ||
        fail "$name --help shows no usage"
    [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "$name $version" ] ||
        fail "$name --version does not say $name $version"
done

# The picture-file tool reads an installed picture.
first=$(sed -n '/^\[Catalog\]/,$ { /=/ { s/=.*//; p; q } }' "$folder/catalog.ini")
"$prefix/bin/twkpack" info "$folder/pictures/$first" | grep -q '^Size:' ||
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
