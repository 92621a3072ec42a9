#!/bin/sh
# Adds Plenora to the desktop's application menu, pointing at this folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
entry=com.example.kestrova.Plenora.desktop
apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$apps"
sed -e "s|^Exec=.*|Exec=\"$here/Plenora\"|" -e "s|^Icon=.*|Icon=$here/plenora.png|" \
    "$here/$entry" > "$apps/$entry"
echo "Added $apps/$entry"
