#!/bin/sh
# Writes an INI file as the template of the computer's settings: a header on how to use it,
# the groups and comments as they are, and every key commented out without its value. The
# values stay in the data folder, so a changed default leaves the template (a conffile) as it
# was and an upgrade never asks about it.
#   comment-ini.sh SOURCE OUTPUT
set -eu
source=$1
output=$2
name=$(basename "$source")
{
    cat <<HEADER
; Tintwick's $name for every user of this computer.
;
; Every key below is commented out: the value shipped in the data folder
; (/usr/share/tintwick/$name from the package) applies. To change a key for
; everyone, remove the "; " before it and give it a value, under its [group].
; A user's own ~/.config/tintwick/$name overrides this file key by key,
; except keys locked here: "[\$i]" after a key's name (Key[\$i]=value) or after
; a group's header ([Group][\$i]) locks that key or the whole group, and the
; user's file can then neither change nor empty it.
;
; For a school's or a kiosk's computer, settings.ini's [Coloring] keys
; GateQuit, OneCopy and GrabKeyboard, locked with [\$i], keep the child in
; Tintwick; AllowPrint, PrintPause and PaperSize set what printing may do.
;
HEADER
    sed -e 's/\r$//' -e 's/^[[:space:]]*\([^;#[:space:][][^=]*\)=.*$/; \1=/' "$source"
} >"$output.tmp"
mv "$output.tmp" "$output"
