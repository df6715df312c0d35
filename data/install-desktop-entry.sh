#!/bin/sh
# Adds the program in this folder to the desktop's application menu of the current user, with
# absolute paths, so that it starts by a click wherever the folder was copied to.
set -e
here=$(cd "$(dirname "$0")" && pwd)
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
sed -e "s|^Exec=.*|Exec=\"$here/rotationsverdampfer\"|" \
    -e "s|^Icon=.*|Icon=$here/rotationsverdampfer.png|" \
    "$here/rotationsverdampfer.desktop" > "$apps/rotationsverdampfer.desktop"
chmod +x "$apps/rotationsverdampfer.desktop"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database "$apps" || true
echo "Added to the application menu: $apps/rotationsverdampfer.desktop"
