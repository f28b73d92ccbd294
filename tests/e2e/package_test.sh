#!/usr/bin/env bash
# Makes the Debian package with CPack and checks what it would install and what it needs.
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
for path in ./usr/lib/tintwick/tintwick ./usr/lib/tintwick/twkpack \
    ./usr/lib/tintwick/settings.ini ./usr/lib/tintwick/catalog.ini \
    ./usr/lib/tintwick/themes/default_1024x768/theme.ini \
    ./usr/share/applications/tintwick.desktop \
    ./usr/share/icons/hicolor/256x256/apps/tintwick.png; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
grep -q ' \./usr/bin/tintwick -> \.\./lib/tintwick/tintwick$' <<<"$contents" ||
    fail "the package's command is not the link into /usr/lib/tintwick"

[ "$(dpkg-deb -f "$deb" Package)" = tintwick ] || fail "wrong package name"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libgif7 libjpeg62-turbo fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

# The packed (stripped) programs still run.
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/lib/tintwick/twkpack" --help | grep -q '^Usage:' ||
    fail "the packed twkpack does not run"

echo "package checked: $(basename "$deb")"
