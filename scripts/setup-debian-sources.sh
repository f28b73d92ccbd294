#!/usr/bin/env bash
# Makes the source packages of the release's own archive available to `apt-get source`: the
# fuzz build compiles giflib and libjpeg-turbo from them. A minimal Debian has binary entries
# only; each of those for this release gets a deb-src twin in a file of ours, written in the
# same form as the entry it comes from. Run as root.
set -euo pipefail

apt_dir=/etc/apt
ours=$apt_dir/sources.list.d/tintwick-deb-src
if apt-cache showsrc libjpeg-turbo 2>/dev/null | grep -q '^Package: libjpeg-turbo'; then
    exit 0
fi
# shellcheck disable=SC1091 # the machine's own file
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?no release codename}")

# The suites of this release among the words given: the codename and its -updates, -security.
release_suites() {
    local suite kept=()
    for suite in "$@"; do
        if [[ $suite == "$codename" || $suite == "$codename"-* ]]; then
            kept+=("$suite")
        fi
    done
    echo "${kept[*]}"
}

# One stanza of a deb822 file, its lines in stanza[]: printed again as deb-src when it is a
# binary entry with a suite of this release.
stanza=()
print_stanza() {
    local line types binary=0 suites="" out=()
    for line in "${stanza[@]}"; do
        case $line in
        Types:*)
            read -r -a types <<<"${line#Types:}"
            [[ " ${types[*]} " == *" deb "* ]] && binary=1
            out+=("Types: deb-src")
            ;;
        Suites:*)
            # shellcheck disable=SC2086 # one suite per word
            suites=$(release_suites ${line#Suites:})
            out+=("Suites: $suites")
            ;;
        *) out+=("$line") ;;
        esac
    done
    if [[ $binary -eq 1 && -n $suites ]]; then
        printf '%s\n' "${out[@]}" ""
    fi
    stanza=()
}
from_deb822() {
    local line
    while IFS= read -r line || [[ -n $line ]]; do
        if [[ -z ${line//[[:space:]]/} ]]; then
            print_stanza
        elif [[ $line != \#* ]]; then
            stanza+=("$line")
        fi
    done <"$1"
    print_stanza
}

# One-line files: "deb [options] URI suite components...".
from_one_line() {
    local line entry='^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?[^[:space:]]+[[:space:]]+([^[:space:]]+)'
    while IFS= read -r line || [[ -n $line ]]; do
        if [[ $line =~ $entry && -n $(release_suites "${BASH_REMATCH[2]}") ]]; then
            echo "deb-src ${line#*deb }"
        fi
    done <"$1"
}

one_line=""
deb822=""
for file in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list; do
    [[ -f $file && $file != "$ours.list" ]] && one_line+=$(from_one_line "$file")$'\n'
done
for file in "$apt_dir"/sources.list.d/*.sources; do
    [[ -f $file && $file != "$ours.sources" ]] && deb822+=$(from_deb822 "$file")$'\n\n'
done
if [[ -z ${one_line//[[:space:]]/}${deb822//[[:space:]]/} ]]; then
    echo "setup-debian-sources.sh: no apt entry for $codename to take a deb-src entry from" >&2
    exit 1
fi
header="# Made by Tintwick's scripts/setup-debian-sources.sh from this machine's binary entries."
rm -f "$ours.list" "$ours.sources"
if [[ -n ${one_line//[[:space:]]/} ]]; then
    printf '%s\n%s' "$header" "$one_line" >"$ours.list"
fi
if [[ -n ${deb822//[[:space:]]/} ]]; then
    printf '%s\n%s' "$header" "$deb822" | cat -s >"$ours.sources"
fi
apt-get update
