#!/usr/bin/env bash
# Makes the Debian package with CPack and checks what it would install and what it needs,
# that lintian finds nothing in it, and that a parent's edits of the computer's and their
# own settings outlive reinstalling it and an upgrade that changes a shipped default, without
# a question (dpkg into a root of its own, as any user).
#   package_test.sh BUILD_DIR
set -euo pipefail

build_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v dpkg-shlibdeps >/dev/null ||
    fail "dpkg-shlibdeps missing (scripts/setup-debian.sh installs dpkg-dev)"
(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log") ||
    fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb"
fi
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/tintwick/tintwick ./usr/lib/tintwick/tintwick-parent ./usr/bin/twkpack \
    ./etc/tintwick/tintwick.ini ./etc/tintwick/settings.ini \
    ./usr/share/tintwick/settings.ini ./usr/share/tintwick/catalog.ini \
    ./usr/share/tintwick/themes/default_1024x768/theme.ini \
    ./usr/share/applications/tintwick.desktop ./usr/share/applications/tintwick-parent.desktop \
    ./usr/share/metainfo/tintwick.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/tintwick.svg \
    ./usr/share/man/man1/tintwick.1.gz ./usr/share/man/man1/twkpack.1.gz \
    ./usr/share/man/man1/tintwick-parent.1.gz \
    ./usr/share/doc/tintwick/copyright ./usr/share/doc/tintwick/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
# Every language file and help page of the source tree, and each language's voices.
source_data=$(cd "$(dirname "$0")/../../data" && pwd)
for source in "$source_data"/tintwick_*.ini "$source_data"/help/*.html; do
    path=./usr/share/tintwick/${source#"$source_data"/}
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
for source in "$source_data"/tintwick_*.ini; do
    lang=${source##*/tintwick_}
    path=./usr/share/tintwick/themes/common/voices/${lang%.ini}/frmPaintFill.wav
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
grep -q ' \./usr/bin/tintwick -> \.\./lib/tintwick/tintwick$' <<<"$contents" ||
    fail "the package's command is not the link into /usr/lib/tintwick"
# The programs alone under /usr/lib; the data under /usr/share.
others=$(awk '{print $6}' <<<"$contents" | grep '^\./usr/lib/' |
    grep -v -e '^\./usr/lib/$' -e '^\./usr/lib/tintwick/$' -e '^\./usr/lib/tintwick/tintwick$' \
    -e '^\./usr/lib/tintwick/tintwick-parent$' || true)
[ -z "$others" ] || fail "data under /usr/lib: $others"

dpkg-deb -e "$deb" "$work/control"
[ "$(sort "$work/control/conffiles")" = "$(printf '/etc/tintwick/settings.ini\n/etc/tintwick/tintwick.ini')" ] ||
    fail "the computer's settings are not conffiles: $(cat "$work/control/conffiles")"

[ "$(dpkg-deb -f "$deb" Package)" = tintwick ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libgif7 libjpeg62-turbo fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# lintian finds nothing; the tags it may not see are overridden in the package, with reasons.
command -v lintian >/dev/null || fail "lintian missing (scripts/setup-debian.sh installs it)"
# (Its notes on standard error, such as running as root, are no findings.)
report=$(lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>"$work/lintian.err") ||
    fail "lintian: $report $(cat "$work/lintian.err")"
[ -z "$report" ] || fail "lintian: $report"

# Installed by dpkg into a root of its own: the parent edits the computer's settings and
# their own, reinstalls the same package, and finds both edits kept.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_root() {
    dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless \
        --log=/dev/null "$@" >"$work/dpkg.log" 2>&1 </dev/null || fail "dpkg $*: $(cat "$work/dpkg.log")"
}
dpkg_root -i "$deb"
export XDG_CONFIG_HOME=$work/home/config
grep -qx '; ShowSplash=' "$root/etc/tintwick/settings.ini" ||
    fail "the computer's settings do not list ShowSplash commented out"
sed -i 's/^; ShowSplash=$/ShowSplash=0/' "$root/etc/tintwick/settings.ini"
echo secret | "$root/usr/bin/twkpack" set-password >/dev/null 2>&1 ||
    fail "twkpack set-password without root failed"
user_settings=$XDG_CONFIG_HOME/tintwick/settings.ini
printf '[Coloring]\nPasswordSave=1\n' >>"$user_settings"
before=$(cat "$user_settings")
dpkg_root -i "$deb"
grep -qx 'ShowSplash=0' "$root/etc/tintwick/settings.ini" ||
    fail "reinstalling put back the computer's settings"
[ "$(cat "$user_settings")" = "$before" ] || fail "reinstalling changed the user's settings"
grep -q '^ParentPasswordHash=\$' "$user_settings" || fail "no password hash in $user_settings"

# The next version changes a shipped default, made as the build makes it: the data folder's
# file changed, the computer's template written from it. The template stays as it was, so
# dpkg keeps the parent's edit and asks nothing (a question would meet the empty input and
# fail the upgrade).
next=$work/next
dpkg-deb -R "$deb" "$next"
version=$(dpkg-deb -f "$deb" Version)
sed -i "s/^Version: .*/Version: $version+1/" "$next/DEBIAN/control"
shipped=$next/usr/share/tintwick/settings.ini
grep -q '^MaxHistory=' "$shipped" || fail "the shipped settings have no MaxHistory"
sed -i 's/^MaxHistory=.*/MaxHistory=37/' "$shipped"
sh "$(dirname "$0")/../../packaging/comment-ini.sh" "$shipped" "$next/etc/tintwick/settings.ini"
(cd "$next" && awk '{print $2}' DEBIAN/md5sums | while IFS= read -r f; do md5sum "$f"; done) \
    >"$work/md5sums"
mv "$work/md5sums" "$next/DEBIAN/md5sums"
# Fast compression: this package only has to install, not to ship.
dpkg-deb -Zgzip -z1 --root-owner-group -b "$next" "$work/next.deb" >/dev/null
dpkg-deb -x "$deb" "$work/first"
cmp -s "$work/first/etc/tintwick/settings.ini" "$next/etc/tintwick/settings.ini" ||
    fail "a changed default changed the computer's template"
dpkg_root -i "$work/next.deb"
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version}' tintwick)" = "$version+1" ] ||
    fail "the upgrade did not install the next version"
grep -qx 'MaxHistory=37' "$root/usr/share/tintwick/settings.ini" ||
    fail "the upgrade kept the old shipped default"
grep -qx 'ShowSplash=0' "$root/etc/tintwick/settings.ini" ||
    fail "the upgrade put back the computer's settings"
leftovers=$(find "$root/etc/tintwick" -name '*.dpkg-*')
[ -z "$leftovers" ] || fail "the upgrade left $leftovers"

# The software-centre entry names this version, both programs and every language shipped.
metainfo=$work/first/usr/share/metainfo/tintwick.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the software-centre entry's release is not $version"
for program in tintwick tintwick-parent twkpack; do
    grep -q "<binary>$program</binary>" "$metainfo" || fail "the software-centre entry omits $program"
done
language_files=("$source_data"/tintwick_*.ini)
languages=${#language_files[@]}
[ "$(grep -c '<lang>' "$metainfo")" -eq "$languages" ] ||
    fail "the software-centre entry does not list the $languages languages"

# The packed (stripped) programs still run.
"$root/usr/bin/twkpack" --version | grep -q '^twkpack ' || fail "the packed twkpack does not run"
"$root/usr/bin/tintwick" --version | grep -q '^tintwick ' || fail "the packed tintwick does not run"

echo "package checked: $(basename "$deb")"
