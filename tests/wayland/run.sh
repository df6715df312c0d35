#!/usr/bin/env bash
# The program on Wayland, on a private weston compositor:
#   tests/wayland/run.sh APP_DIR WALK_TOOL JOURNEY OUTDIR
# First the real executable starts as in a Wayland session (no platform forced, an X display
# present as well) and must come up on Wayland under its application id and title, with its
# language window over the main window. Then the walk tool goes along the journey to the inquiry,
# copies the order list and e-mails it (tests/tools/wayland_walk.cpp). Screenshots of the
# compositor land in OUTDIR.
#
# weston runs with its X11 backend on a private Xvfb: its headless backend has no seat, and without
# a seat no Wayland client may own the clipboard.
set -euo pipefail
app=$(cd "$1" && pwd)
walk=$2
journey=$3
out=$4
here=$(cd "$(dirname "$0")" && pwd)
id=de.varnholt.Rotationsverdampfer
for tool in Xvfb weston weston-screenshooter weston-info wl-paste xdg-open xdg-mime; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
chmod 700 "$work"
XVFB_PID= weston= program=
cleanup() {
    kill $program $weston $XVFB_PID 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work
mkdir -p "$out" "$work/shots"
rm -f "$out"/*.png

source "$here/../../scripts/xvfb.sh"
start_display "$work" 1024x768x24 || { echo "no X display for the compositor"; exit 77; }
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=rota-wayland \
    --no-config --idle-time=0 --debug --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!
export WAYLAND_DISPLAY=rota-wayland
for _ in $(seq 600); do weston-info >/dev/null 2>&1 && break; sleep 0.1; done
if ! weston-info >/dev/null 2>&1; then
    echo "the compositor could not start:"
    cat "$work/weston.log"
    exit 77
fi

fail() {
    echo "FAILED: $1" >&2
    # The program's own output, without the protocol trace.
    [[ -f ${2:-} ]] && grep -v '^\[ *[0-9.]*\] ' "$2" >&2
    exit 1
}

# The compositor's output as a picture.
shot() {
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && weston-screenshooter) && mv "$work/shots"/*.png "$out/$1.png" || fail "no screenshot"
}

echo "== the program starts as in a Wayland session"
# Both languages, so that the language window opens over the main window.
mkdir -p "$work/app/lng"
cp "$app/rotationsverdampfer" "$work/app/"
for part in libZirUvav.so gfx catalog.ini settings.ini; do ln -s "$app/$part" "$work/app/$part"; done
ln -s "$app/lng/Deutsch.lng" "$app/lng/English.lng" "$work/app/lng/"
log=$work/program.log
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$work/app/rotationsverdampfer" 2>"$log" &
program=$!
# Shown once the compositor has configured two windows, the main window and the language window,
# and both have handed it a picture; a loaded machine may take long for that, so it is waited for.
shown=
for _ in $(seq 1200); do
    if [[ $(grep -o 'xdg_toplevel@[0-9]*\.configure' "$log" | sort -u | wc -l) -ge 2
          && $(grep -o 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log" | sort -u | wc -l) -ge 2 ]]; then
        shown=1
        break
    fi
    kill -0 $program 2>/dev/null || fail "the program ended" "$log"
    sleep 0.1
done
[[ -n $shown ]] || fail "the two windows did not show within two minutes" "$log"
shot wayland-start
grep -q "set_app_id(\"$id\")" "$log" || fail "the window's application id is not $id" "$log"
grep -q 'set_title("Zuduzivozozevidadu Rotationsverdampfer")' "$log" || fail "the main window's title" "$log"
grep -q 'set_parent(xdg_toplevel@' "$log" || fail "the language window has no parent window" "$log"
kill -0 $program 2>/dev/null || fail "the program ended" "$log"
kill $program
wait $program 2>/dev/null || true
program=
echo "ok: on Wayland as $id, titled, the language window over the main window"

echo "== the journey to the inquiry, on Wayland alone"
# A private desktop for xdg-open: no desktop environment, and a mail handler of our own.
mkdir -p "$work/xdg/data/applications" "$work/xdg/config" "$work/xdg/dirs"
# It writes its arguments beside their place and moves them there, so they appear whole.
printf '#!/bin/sh\nprintf "%%s\\0" "$@" > "%s/mail-args.part" && mv "%s/mail-args.part" "%s/mail-args"\n' \
    "$work" "$work" "$work" >"$work/mail-handler.sh"
chmod +x "$work/mail-handler.sh"
printf '[Desktop Entry]\nType=Application\nName=Test mail\nExec=%s %%u\nMimeType=x-scheme-handler/mailto;\n' \
    "$work/mail-handler.sh" >"$work/xdg/data/applications/rotatest-mail.desktop"
export XDG_DATA_HOME=$work/xdg/data XDG_CONFIG_HOME=$work/xdg/config XDG_DATA_DIRS=$work/xdg/dirs \
       XDG_CONFIG_DIRS=$work/xdg/dirs BROWSER=false
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
xdg-mime default rotatest-mail.desktop x-scheme-handler/mailto

log=$work/walk.log
status=0
# In a sanitizer build, no leak check at the end of this walk: Qt's Wayland plugin leaves its protocol
# objects, and the clipboard's data hanging on them, to the process's end. The offscreen suites
# check the same code for leaks.
asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client ASAN_OPTIONS="$asan" \
    "$walk" "$journey" "$out" "$work/mail-args" 2>"$log" || status=$?
[[ $status -eq 0 ]] || fail "the walk on Wayland (exit $status)" "$log"
grep -q 'set_parent(xdg_toplevel@' "$log" || fail "no dialog of the walk had a parent window" "$log"
echo "Wayland walk passed; screenshots in $out"
