#!/usr/bin/env bash
# One walk inside a private D-Bus session:   session.sh WORK_DIR
# Exits 3 when the X display failed rather than the program.
set -uo pipefail
work=$1
here=$(cd "$(dirname "$0")" && pwd)
XVFB_PID= bus= program=
cleanup() { kill $program $bus $XVFB_PID 2>/dev/null; }
trap cleanup EXIT

source "$here/../../scripts/xvfb.sh"
start_display "$work" 1024x768x24 || exit 3

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
# The program registers with the accessibility bus only if that answers when it starts.
# (Asked only once it has its name, so that the question starts no second launcher.)
for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        grep -q 'string "unix' && break
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$work/app/rotationsverdampfer" >"$work/program.log" 2>&1 & program=$!
status=0
ROTA_PID=$program timeout 300 /usr/bin/python3 -u "$here/walk.py" || status=$?
if [ $status -ne 0 ]; then
    echo "--- program output" >&2; cat "$work/program.log" >&2
    echo "--- Xvfb output" >&2; cat "$work/xvfb.log" >&2
    if grep -q "could not connect to display" "$work/program.log"; then status=3; fi
fi
exit $status
