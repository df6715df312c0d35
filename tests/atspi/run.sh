#!/usr/bin/env bash
# Drives the built program from outside through AT-SPI, as a screen reader does, on a private
# X display and D-Bus session:   tests/atspi/run.sh APP_DIR
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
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
exec dbus-run-session -- bash -c '
    # Xvfb picks a free display and names it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 & xvfb=$!
    for i in $(seq 200); do [ -s "$1/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$1/display")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1/app/rotationsverdampfer" >"$1/program.log" 2>&1 & program=$!
    status=0
    timeout 120 /usr/bin/python3 -u "$2/walk.py" || status=$?
    kill $program $bus $xvfb 2>/dev/null
    [ $status -ne 0 ] && cat "$1/program.log" >&2
    exit $status' bash "$work" "$here"
