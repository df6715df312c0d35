#!/usr/bin/env bash
# The desktop integration as desktops and software centres read it: the metainfo and the desktop
# entries through their validators, the icons in the theme layout, for the Debian package's system
# files, the installed folder, and the menu entry the folder's script writes; then the Debian
# package itself through lintian, which must report no error or warning that the package does
# not override (skipped, with 77, where lintian is missing). With ROTA_HARDENED=1 the build is
# one that ships, and lintian's hardening and stripping findings fail too.
#   tests/desktop/validate.sh BUILD_DIR
set -euo pipefail
build=$1
id=de.varnholt.Rotationsverdampfer
for tool in appstreamcli desktop-file-validate python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every icon size in the theme layout, each of its size, and the scalable one an SVG document.
check_icons() {
    python3 - "$1" "$id" <<'PY'
import struct, sys, xml.etree.ElementTree as ET
theme, name = sys.argv[1], sys.argv[2]
for size in (48, 128, 256):
    path = '%s/%dx%d/apps/%s.png' % (theme, size, size, name)
    with open(path, 'rb') as f:
        head = f.read(24)
    assert head[:8] == b'\x89PNG\r\n\x1a\n', path + ' is no PNG'
    assert struct.unpack('>II', head[16:24]) == (size, size), path + ' has another size'
root = ET.parse('%s/scalable/apps/%s.svg' % (theme, name)).getroot()
assert root.tag == '{http://www.w3.org/2000/svg}svg', 'the scalable icon is no SVG'
PY
}

# A key's value as a desktop reads it; for Exec, the program's path (the first argument, unquoted).
entry_value() {
    python3 - "$1" "$2" <<'PY'
import sys
path, key = sys.argv[1], sys.argv[2]
for line in open(path, encoding='utf-8'):
    if line.startswith(key + '='):
        value = line.rstrip('\n').split('=', 1)[1]
        break
else:
    sys.exit('%s has no %s' % (path, key))
# The string escapes of the value, then the quoting of Exec arguments.
value = value.replace('\\\\', '\0').replace('\\s', ' ').replace('\0', '\\')
if key == 'Exec':
    if value.startswith('"'):
        out, i = '', 1
        while value[i] != '"':
            if value[i] == '\\':
                i += 1
            out += value[i]
            i += 1
        value = out
    else:
        value = value.split(' ')[0]
    value = value.replace('%%', '%')
print(value)
PY
}

same() {
    [[ "$1" == "$2" ]] || { echo "FAIL: $3 is '$1', not '$2'" >&2; exit 1; }
}

echo "== the Debian package's system files"
DESTDIR=$work/root cmake --install "$build" --component system >/dev/null
share=$work/root/usr/share
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$work/root"
desktop-file-validate "$share/applications/$id.desktop"
same "$(entry_value "$share/applications/$id.desktop" Exec)" /opt/rotationsverdampfer/rotationsverdampfer "the program it starts"
same "$(entry_value "$share/applications/$id.desktop" Icon)" "$id" "its icon"
check_icons "$share/icons/hicolor"

echo "== the installed folder, under a name with characters the desktop entry must quote"
folder="$work/Labor \$PC \"Rota\" 100%"
cmake --install "$build" --prefix "$folder" >/dev/null
appstreamcli validate --no-net "$folder/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$folder/$id.desktop"
check_icons "$folder/share/icons/hicolor"

echo "== the menu entry the folder's script writes"
XDG_DATA_HOME=$work/home sh "$folder/install-desktop-entry.sh" >/dev/null
desktop-file-validate "$work/home/applications/$id.desktop"
same "$(entry_value "$work/home/applications/$id.desktop" Exec)" "$folder/rotationsverdampfer" "the program it starts"
same "$(entry_value "$work/home/applications/$id.desktop" Icon)" "$id" "its icon"
check_icons "$work/home/icons/hicolor"
echo "desktop files valid"

echo "== the Debian package through lintian"
if ! command -v lintian >/dev/null; then
    echo "missing lintian"
    exit 77
fi
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
debs=("$work"/deb/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "FAIL: cpack made no single package" >&2; exit 1; }
# Info tags too, so that the hardening findings show; overridden tags are listed with their reason.
# Shown overrides would count for lintian's exit status, so the findings are judged here.
lintian -i -I -E --pedantic --show-overrides --tag-display-limit 0 --fail-on none "${debs[0]}" | tee "$work/lintian.txt"
fails='^[EW]: '
if [[ "${ROTA_HARDENED:-0}" == 1 ]]; then
    fails+='|^I: [^ ]+: (hardening-[^ ]+|binary-has-unneeded-section) '
fi
if grep -E "$fails" "$work/lintian.txt" >&2; then
    echo "FAIL: lintian finds the above in the package" >&2
    exit 1
fi
echo "package accepted by lintian"
