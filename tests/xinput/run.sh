#!/usr/bin/env bash
# Runs a Qt Test program on a private X display, where xdotool gives it real X input and xprop
# reads its windows as the window manager does:   run.sh [--wm] PROGRAM [ARGUMENTS]
# With --wm a window manager (openbox) frames, places and activates the windows, as on a desktop.
set -uo pipefail
wm=
if [[ ${1:-} == --wm ]]; then
    wm=openbox
    shift
fi
for tool in Xvfb xdotool xprop xwininfo $wm; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
XVFB_PID= WM_PID=
trap 'kill $WM_PID $XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT

source "$here/../../scripts/xvfb.sh"
start_display "$work" 1280x1024x24 || exit 1
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if [[ -n $wm ]]; then
    # Its own settings, none of the user's. On a loaded machine it now and then fails to open a
    # display that has just started: it is started again.
    for attempt in 1 2 3; do
        HOME=$work XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 & WM_PID=$!
        for _ in $(seq 150); do
            wm_ready && break
            kill -0 $WM_PID 2>/dev/null || break
            sleep 0.2
        done
        wm_ready && break
        kill $WM_PID 2>/dev/null
        wait $WM_PID 2>/dev/null
    done
    wm_ready || { cat "$work/openbox.log"; exit 1; }
fi
# ROTA_TEST_WM tells the suite whether a window manager activates its windows. A busy machine
# stretches a suite of real input past Qt Test's five minutes per function.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8 ROTA_TEST_WM=$wm QTEST_FUNCTION_TIMEOUT=1200000
"$@"
