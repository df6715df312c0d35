#!/bin/sh
# Adds the program in this folder to the current user's application menu, with absolute paths,
# so that it starts by a click wherever the folder was copied to. The entry and the icons carry
# the program's id, the name under which Wayland compositors know its window.
set -e
id=de.varnholt.Rotationsverdampfer
here=$(cd "$(dirname "$0")" && pwd)
data="${XDG_DATA_HOME:-$HOME/.local/share}"
icons="$here/share/icons/hicolor"

for icon in "$icons"/*/apps/"$id".*; do
    target="$data/icons/hicolor/${icon#"$icons/"}"
    mkdir -p "$(dirname "$target")"
    cp "$icon" "$target"
done

# The program's path as one quoted argument of Exec: '\', '"', '`' and '$' escaped for the quotes,
# every backslash doubled again for the value, '%' doubled for the field codes.
program=$(printf '%s' "$here/rotationsverdampfer" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
mkdir -p "$data/applications"
while IFS= read -r line; do
    case "$line" in
        Exec=*) printf 'Exec="%s"\n' "$program" ;;
        *) printf '%s\n' "$line" ;;
    esac
done < "$here/$id.desktop" > "$data/applications/$id.desktop"
chmod +x "$data/applications/$id.desktop"
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database "$data/applications" || true
echo "Added to the application menu: $data/applications/$id.desktop"
