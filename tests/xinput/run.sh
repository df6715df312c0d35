#!/usr/bin/env bash
# Runs a Qt Test program on a private X display, where xdotool gives it real X input and xprop
# reads its windows as the window manager does:   run.sh PROGRAM [ARGUMENTS]
set -uo pipefail
for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
XVFB_PID=
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT

source "$here/../../scripts/xvfb.sh"
start_display "$work" 1280x1024x24 || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8
"$@"
