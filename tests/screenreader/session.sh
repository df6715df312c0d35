#!/usr/bin/env bash
# One journey inside a private D-Bus session:   session.sh WORK_DIR LANGUAGE
# A private display with a window manager, the accessibility bus, Orca with speech off and its
# debug log on, then the program and the journey. Exits 77 when Orca cannot start here, 3 when
# the X display failed rather than the program.
set -uo pipefail
work=$1
language=$2
here=$(cd "$(dirname "$0")" && pwd)
XVFB_PID= wm= bus= orca= program=
cleanup() { kill $program $orca $wm $bus $XVFB_PID 2>/dev/null; }
trap cleanup EXIT

# Nothing of the user's: Orca's settings and caches, and every runtime file, stay in the work
# folder. Orca speaks its own words (roles, states) in English.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# wait_for SECONDS COMMAND...: until the command succeeds, at most that long.
wait_for() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

source "$here/../../scripts/xvfb.sh"
start_display "$work" 1024x768x24 || exit 3
# A window manager gives the program's window the focus, as a desktop does; Orca ignores a window
# that never becomes active.
openbox --sm-disable >"$work/openbox.log" 2>&1 & wm=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 30 wm_running || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 3; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 & bus=$!
a11y_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
wait_for 30 a11y_bus || { echo "screen reader test skipped: no accessibility bus"; exit 77; }

# Orca refuses to start beside any other Orca of the same user on the machine (it asks pgrep),
# which would make two test runs at once skip each other; it is shown only those of its own
# session (script gives it one).
mkdir -p "$work/bin"
printf '#!/bin/sh\nexec /usr/bin/pgrep --session 0 "$@"\n' >"$work/bin/pgrep"
chmod +x "$work/bin/pgrep"

# Orca writes its debug log to a terminal line by line (to a file only in large blocks), so it
# gets one from script, which copies it to the log file as it comes.
PATH=$work/bin:$PATH script -qfec "orca --disable speech --debug-file /dev/tty" "$work/orca.log" </dev/null >/dev/null 2>&1 & orca=$!
orca_ready() { grep -qa 'Startup complete notification made' "$work/orca.log"; }
if ! wait_for 60 orca_ready; then
    echo "screen reader test skipped: Orca did not start"
    tail -20 "$work/orca.log" 2>/dev/null
    exit 77
fi

QT_QPA_PLATFORM=xcb "$work/app/rotationsverdampfer" >"$work/program.log" 2>&1 & program=$!
status=0
ORCA_LOG=$work/orca.log ROTA_LANGUAGE=$language timeout 900 /usr/bin/python3 -u "$here/journey.py" || status=$?
if [ $status -ne 0 ]; then
    echo "--- Orca's log, its end" >&2; tail -c 20000 "$work/orca.log" >&2
    echo "--- program output" >&2; cat "$work/program.log" >&2
    echo "--- Xvfb output" >&2; cat "$work/xvfb.log" >&2
    if grep -q "could not connect to display" "$work/program.log"; then status=3; fi
fi
[ -n "${ROTA_ORCA_LOG_DIR:-}" ] && cp "$work/orca.log" "$ROTA_ORCA_LOG_DIR/orca-$language.log"
exit $status
