#!/usr/bin/env bash
# Drives the built program from outside through AT-SPI, as a screen reader does, on a private
# X display and D-Bus session:   tests/atspi/run.sh APP_DIR
set -euo pipefail
app=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 77; }

# One language, so that the program opens on the welcome screen.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/lng"
cp "$app/rotationsverdampfer" "$work/app/"
for part in libZirUvav.so gfx catalog.ini settings.ini; do ln -s "$app/$part" "$work/app/$part"; done
ln -s "$app/lng/Deutsch.lng" "$work/app/lng/Deutsch.lng"

export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
# A display that goes away under the program is the machine's fault, not the program's: such a
# run is repeated on a fresh display, and only then counted.
status=0
for attempt in 1 2 3; do
    status=0
    dbus-run-session -- "$here/session.sh" "$work" || status=$?
    [ $status -ne 3 ] && break
    echo "attempt $attempt: the program lost its display; again on a fresh one" >&2
done
exit $status
