#!/usr/bin/env bash
# A soak of random real input: the installed program on a private X display gets, for MINUTES
# minutes, random clicks inside its windows, Tab, Space, Return, Escape, digits, Alt+letters, the
# paste keys and a middle click (with the clipboard now owned, now without an owner), typed text
# with bidi controls and stacked marks, and the habits of real people: a press on a button slid
# off before the release, a key held down, "<< Zurück" and "Weiter >>" in a row, a dialog closed
# by its close box; message boxes and dialogs left open are answered. An end of the program
# counts as the user's own only after a completed click on "Abbrechen" or a key that presses a
# button after Tab could have put the focus there; any other end fails the soak.
#   scripts/soak.sh [MINUTES] [BUILD]        (default: 10 minutes, build)
# BUILD is a build folder, installed into a private folder first (build-asan: the sanitizer
# build), or a folder holding an installed program. Prints the actions, the restarts after the
# user's own "Abbrechen" (counted apart from crashes), the crashes, the sanitizer reports and the
# resident memory each minute; exits non-zero on any crash or report, and when a process of a
# build without sanitizers grows beyond its resident size at start by more than the bound below.
#   SOAK_KEEP=1    never presses "Abbrechen" (no Tab, no completed left click on it, the language
#                  window only answered with Return; presses slid off it and other buttons' clicks
#                  there stay): one process runs the whole soak, for its memory over time
#   SOAK_SEED=n    the random choices of an earlier run (it prints its seed)
#   SOAK_OUT=dir   keeps logs, reports and memory samples there (default: a temporary folder,
#                  kept when the soak fails)
#   SOAK_GROWTH_MIB=n  the bound of a process's growth (default 32: every picture decoded at 1x,
#                  23.4 MiB, the step frames and windows built, and Qt's caches); 0 checks none
#
# Everything stays inside: input goes only to the private Xvfb; the program runs with a private
# home, desktop settings and D-Bus address, e-mail goes to a fake mail handler that only records
# it, and no printer is reachable (printing can only write a PDF file into the private home).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
minutes=${1:-10}
build=${2:-build}
keep=${SOAK_KEEP:-0}
seed=${SOAK_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed
for tool in Xvfb xdotool xclip python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh test installs it)" >&2; exit 2; }
done

work=${SOAK_OUT:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
XVFB_PID='' program='' owner=''
failed=0
cleanup() {
    [[ -n $program ]] && kill -9 "$program" 2>/dev/null
    [[ -n $owner ]] && kill "$owner" 2>/dev/null
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    if [[ -z ${SOAK_OUT:-} && $failed -eq 0 ]]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The program as installed.
if [[ -x $build/rotationsverdampfer ]]; then
    app=$(cd "$build" && pwd)
else
    app=$work/app
    rm -rf "$app"
    cmake --install "$build" --prefix "$app" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 2; }
fi
[[ -x $app/rotationsverdampfer ]] || { echo "no program in $app" >&2; exit 2; }
# A sanitizer's shadow memory and quarantine grow by design: its builds are not held to the bound.
growth_mib=${SOAK_GROWTH_MIB:-32}
# (grep reads all of nm's output: with -q it would stop early, and pipefail take nm's SIGPIPE for no.)
if nm -D "$app/rotationsverdampfer" 2>/dev/null | grep ' __asan_init$' >/dev/null; then
    growth_mib=0
fi

source scripts/xvfb.sh
start_display "$work" 1280x1024x24 || exit 2
unset WAYLAND_DISPLAY

# A private desktop: home, settings, no session bus, no printer, and a mail handler that writes
# what it is given into a file of its own.
home=$work/home
mkdir -p "$home" "$work/mail" "$work/xdg/data/applications" "$work/xdg/config" "$work/xdg/dirs" "$work/reports"
# Only the runtime folder itself is private, as it must be.
# shellcheck disable=SC2174
mkdir -p -m 700 "$work/runtime"
printf '#!/bin/sh\nprintf "%%s\\0" "$@" > "%s/mail/$$"\n' "$work" >"$work/mail-handler.sh"
chmod +x "$work/mail-handler.sh"
printf '[Desktop Entry]\nType=Application\nName=Soak mail\nExec=%s %%u\nMimeType=x-scheme-handler/mailto;\n' \
    "$work/mail-handler.sh" >"$work/xdg/data/applications/soak-mail.desktop"
export HOME=$home XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/xdg/data XDG_CONFIG_HOME=$work/xdg/config \
       XDG_DATA_DIRS=$work/xdg/dirs XDG_CONFIG_DIRS=$work/xdg/dirs XDG_CACHE_HOME=$work/xdg/cache BROWSER=false \
       DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus CUPS_SERVER=$work/no-cups QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID SESSION_MANAGER
xdg-mime default soak-mail.desktop x-scheme-handler/mailto 2>/dev/null
if [[ $(xdg-mime query default x-scheme-handler/mailto 2>/dev/null) != soak-mail.desktop ]]; then
    echo "the fake mail handler is not the desktop's mail program; no soak, lest it reach a real one" >&2
    exit 2
fi
# Sanitizer reports go to files of their own, one per process; a leak at the end counts as well.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:log_path=$work/reports/asan
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$work/reports/ubsan

actions=0 clicks=0 keys=0 pastes=0 typed=0 clipboards=0 answered=0
slides=0 holds=0 backnext=0 closeboxes=0
starts=0 cancels=0 crashes=0 strays=0 overgrown=0
# When the last action was sent that may press "Abbrechen" (a completed click on it; Return, the
# keypad's Enter or Space while Tab may have put the focus there), and whether Tab came before.
cancel_sent=-100 tabbed=0
# When the main window of the running program went away (it closes at once; the process may take
# a while to end, the sanitizers' leak check at its exit above all).
main_seen=0 main_gone=
started_at=0 main='' first_rss='' start_rss='' last_rss=''
memlog=$work/memory.log
echo "# minute pid age_s rss_kib" >"$memlog"

rss_of() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null; }
mib() { awk -v k="${1:-0}" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
pick() { local a=("$@"); echo "${a[RANDOM % ${#a[@]}]}"; }

start_program() {
    (cd "$home" && exec "$app/rotationsverdampfer") >>"$work/program.log" 2>&1 &
    program=$!
    starts=$((starts + 1))
    started_at=$SECONDS
    main='' start_rss='' tabbed=0 main_seen=0 main_gone=''
}

# What a window manager sends on a click of a window's close box: WM_DELETE_WINDOW to that
# window, nothing to any other (a key such as Alt+F4 would reach the main window should the dialog
# close first).
close_box() {
    python3 - "$1" <<'PY' 2>/dev/null
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]
event = Event()
m = event.message
m.type, m.send_event, m.display, m.window, m.format = 33, 1, display, int(sys.argv[1]), 32
m.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
m.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(display, m.window, 0, 0, ctypes.byref(event))
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XCloseDisplay(display)
PY
}

# The program's visible windows, "id width height" each; the main window is the one of 775 x 540.
windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        echo "$id $WIDTH $HEIGHT"
    done
}

# Ends the record of a program that ended: the user's own Cancel, or a crash. An end without a
# crash but with nothing sent lately that presses "Abbrechen" is a stray end: something else
# pressed it (the focus left on it by a click, an arrow key, a window closed), or the program quit.
ended() {
    local status=$1
    local closed=${main_gone:-$SECONDS}
    if [[ $status -eq 0 && $((closed - cancel_sent)) -le 10 ]]; then
        cancels=$((cancels + 1))
    elif [[ $status -eq 0 ]]; then
        strays=$((strays + 1))
        echo "stray end: the program ended after $((SECONDS - started_at)) s though nothing pressed \"Abbrechen\"; the last actions: ${trail[*]}" >&2
    elif compgen -G "$work/reports/*.$program" >/dev/null; then
        echo "the program ended with status $status after a sanitizer report" >&2
    else
        crashes=$((crashes + 1))
        echo "crash: the program ended with status $status after $((SECONDS - started_at)) s (see $work/program.log)" >&2
    fi
    if [[ $keep == 1 ]]; then
        echo "the program ended with status $status; the last actions: ${trail[*]}" >&2
    fi
    program=
}

# The last actions, to tell afterwards what ended a program.
trail=()
note() {
    trail+=("$*")
    (( ${#trail[@]} > 6 )) && trail=("${trail[@]:1}")
}

# Whether a point (x, y) of the target window lies on the screen over "Abbrechen" of the main
# window, at (400, 501) with 97 x 25. A dialog that closes between the choice and the click lets
# the click through to the main window below, so dialog clicks are checked too.
on_cancel() {
    [[ -n $main ]] || return 1
    local ax=$((X + $1)) ay=$((Y + $2))
    eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null | sed 's/^/MAIN_/')" || return 0
    (( ax >= MAIN_X + 396 && ax <= MAIN_X + 501 && ay >= MAIN_Y + 497 && ay <= MAIN_Y + 530 ))
}

type_text() {
    local texts=("Labor GmbH" "ab$(printf '\u202e')cd$(printf '\u202c')" "$(printf 'e\u0301\u0301\u0301\u0301\u0301\u0301\u0301')"
                 "$(printf '\u2067R\u2069 x')" "Müller & Söhne" "12345" "$(printf 'Z\u0336\u0336\u0336\u0336\u0336\u0336a')")
    xdotool type --delay 20 "$(pick "${texts[@]}")" 2>/dev/null
}

# The clipboard now with a text of another client, now without any owner.
change_clipboard() {
    if [[ -n $owner ]]; then
        kill "$owner" 2>/dev/null
        wait "$owner" 2>/dev/null
        owner=
    fi
    if (( RANDOM % 2 )); then
        printf '%s' "$(pick "Bitte bis Freitag." "$(printf 'x\u202ey')" "12" "$(printf 'a\u0308\u0308\u0308\u0308\u0308\u0308')")" |
            xclip -quiet -selection "$(pick clipboard primary)" >/dev/null 2>&1 &
        owner=$!
    fi
    clipboards=$((clipboards + 1))
}

end=$((SECONDS + minutes * 60))
next_sample=$SECONDS
dialog_age=0
echo "soak: $minutes min of random input on $app (seed $seed$( [[ $keep == 1 ]] && echo ", never cancelled")), display $DISPLAY"
while (( SECONDS < end )); do
    if [[ -z $program ]]; then
        start_program
    fi
    if ! kill -0 "$program" 2>/dev/null; then
        wait "$program"
        ended $?
        continue
    fi
    list=$(windows)
    if [[ -z $list ]] && (( main_seen )) && [[ -z $main_gone ]]; then
        main_gone=$SECONDS
    fi
    if [[ -z $list ]]; then
        # Still starting, or between its windows.
        sleep 0.1
        continue
    fi
    main=$(awk '$2 == 775 && $3 == 540 {print $1; exit}' <<<"$list")
    if [[ -n $main ]]; then
        main_seen=1
    elif (( main_seen )) && [[ -z $main_gone ]]; then
        main_gone=$SECONDS
    fi
    others=$(awk '!($2 == 775 && $3 == 540) {print $1}' <<<"$list")
    if [[ -n $main && -z $start_rss ]]; then
        start_rss=$(rss_of "$program")
        [[ -z $first_rss ]] && first_rss=$start_rss
    fi
    if (( SECONDS >= next_sample )); then
        rss=$(rss_of "$program")
        if [[ -n $rss ]]; then
            minute=$(( (SECONDS - end + minutes * 60) / 60 ))
            echo "$minute $program $((SECONDS - started_at)) $rss" >>"$memlog"
            echo "minute $minute: resident $(mib "$rss") (process $program, $((SECONDS - started_at)) s old)"
            if (( growth_mib > 0 )) && [[ -n $start_rss ]] && (( rss > start_rss + growth_mib * 1024 )); then
                overgrown=$((overgrown + 1))
                echo "memory: $(mib "$rss") is more than $growth_mib MiB above the $(mib "$start_rss") at its start" >&2
            fi
        fi
        next_sample=$((SECONDS + 60))
    fi

    # Before the main window only the language window is up; its Escape or "Abbrechen" ends the
    # program, so a soak that keeps one process answers it with Return.
    if [[ $keep == 1 && -z $main ]]; then
        sleep 0.2
        xdotool key Return 2>/dev/null
        note "Return (language window)"
        actions=$((actions + 1))
        continue
    fi

    # A dialog or message left open for a while is answered, as a user does.
    if [[ -n $others ]]; then
        dialog_age=$((dialog_age + 1))
        if (( dialog_age > 6 )); then
            key=$(pick Return Escape)
            xdotool key "$key" 2>/dev/null
            note "$key (dialog answered)"
            answered=$((answered + 1)) actions=$((actions + 1)) dialog_age=0
            continue
        fi
        target=$(pick $others)
    else
        dialog_age=0
        target=$main
    fi
    [[ -z $target ]] && { sleep 0.1; continue; }

    roll=$((RANDOM % 100))
    if (( roll < 36 )); then
        eval "$(xdotool getwindowgeometry --shell "$target" 2>/dev/null)" || continue
        x=$((RANDOM % WIDTH)) y=$((RANDOM % HEIGHT))
        if [[ $target == "$main" ]]; then
            # Where a user's clicks go most: "Weiter >>", so that the walks reach the last step,
            # then "<< Zurück", the cart, the inquiry's buttons and its remarks; else anywhere.
            spot=$((RANDOM % 100))
            if (( spot < 30 )); then x=$((608 + RANDOM % 97)) y=$((501 + RANDOM % 25))
            elif (( spot < 35 )); then x=$((504 + RANDOM % 97)) y=$((501 + RANDOM % 25))
            elif (( spot < 39 )); then x=$((576 + RANDOM % 129)) y=$((29 + RANDOM % 25))
            elif (( spot < 47 )); then x=$((354 + RANDOM % 351)) y=$((434 + RANDOM % 27))
            elif (( spot < 52 )); then x=$((354 + RANDOM % 351)) y=$((170 + RANDOM % 252))
            fi
        fi
        button=$(pick 1 1 1 1 3)
        if [[ $button == 1 ]] && on_cancel "$x" "$y"; then
            [[ $keep == 1 ]] && continue
            cancel_sent=$SECONDS
        fi
        xdotool mousemove --window "$target" "$x" "$y" click "$button" 2>/dev/null
        note "click $button at $x,$y of $([[ $target == "$main" ]] && echo main || echo "window $target")"
        clicks=$((clicks + 1))
    elif (( roll < 80 )); then
        if [[ $keep == 1 ]]; then
            key=$(pick space Return KP_Enter Escape "$((RANDOM % 10))" "alt+$(pick a b d e m n w z)" BackSpace Delete)
        else
            key=$(pick Tab shift+Tab space Return Return KP_Enter Escape "$((RANDOM % 10))" "alt+$(pick a b d e m n w z)" BackSpace Delete)
        fi
        case $key in
            Tab | shift+Tab) tabbed=1 ;;
            space | Return | KP_Enter) (( tabbed )) && cancel_sent=$SECONDS ;;
        esac
        xdotool key "$key" 2>/dev/null
        note "$key"
        keys=$((keys + 1))
    elif (( roll < 88 )); then
        if (( RANDOM % 3 == 0 )); then
            eval "$(xdotool getwindowgeometry --shell "$target" 2>/dev/null)" || continue
            x=$((RANDOM % WIDTH)) y=$((RANDOM % HEIGHT))
            xdotool mousemove --window "$target" "$x" "$y" click 2 2>/dev/null
            note "click 2 at $x,$y"
        else
            xdotool key "$(pick ctrl+v shift+Insert)" 2>/dev/null
        fi
        pastes=$((pastes + 1))
    elif (( roll < 93 )); then
        type_text
        typed=$((typed + 1))
    elif (( roll < 95 )); then
        change_clipboard
    elif (( roll < 97 )); then
        # A press on one of the main window's buttons, slid off before the release.
        [[ $target == "$main" ]] || { close_box "$target"; note "close box of $target"; closeboxes=$((closeboxes + 1)); actions=$((actions + 1)); continue; }
        spot=$(pick "400 501" "504 501" "608 501" "576 29")
        read -r bx by <<<"$spot"
        x=$((bx + 10 + RANDOM % 70)) y=$((by + 5 + RANDOM % 15))
        xdotool mousemove --window "$main" "$x" "$y" mousedown 1 mousemove --window "$main" 40 20 mouseup 1 2>/dev/null
        note "press at $x,$y slid off"
        slides=$((slides + 1))
    elif (( roll < 99 )); then
        # A key held down for up to a second and a half: the keyboard repeats it meanwhile.
        key=$(pick Return Return space KP_Enter BackSpace "$((RANDOM % 10))")
        [[ $key == space || $key == Return || $key == KP_Enter ]] && (( tabbed )) && cancel_sent=$SECONDS
        xdotool keydown "$key" 2>/dev/null
        sleep "$((RANDOM % 2)).$((RANDOM % 10))"
        xdotool keyup "$key" 2>/dev/null
        note "$key held"
        holds=$((holds + 1))
    else
        # "<< Zurück", then "Weiter >>": a look back, as from the filled contact form.
        if [[ $target == "$main" ]]; then
            xdotool mousemove --window "$main" $((504 + RANDOM % 97)) $((501 + RANDOM % 25)) click 1 2>/dev/null
            sleep 0.3
            xdotool mousemove --window "$main" $((608 + RANDOM % 97)) $((501 + RANDOM % 25)) click 1 2>/dev/null
            note "Back, Next"
            backnext=$((backnext + 1))
        else
            close_box "$target"
            note "close box of $target"
            closeboxes=$((closeboxes + 1))
        fi
    fi
    actions=$((actions + 1))
    sleep "0.0$((RANDOM % 8 + 2))"
done

if [[ -n $program ]] && kill -0 "$program" 2>/dev/null; then
    last_rss=$(rss_of "$program")
    echo "$minutes $program $((SECONDS - started_at)) $last_rss" >>"$memlog"
    echo "minute $minutes: resident $(mib "$last_rss") (process $program, $((SECONDS - started_at)) s old)"
    if (( growth_mib > 0 )) && [[ -n $start_rss && -n $last_rss ]] && (( last_rss > start_rss + growth_mib * 1024 )); then
        overgrown=$((overgrown + 1))
        echo "memory: $(mib "$last_rss") is more than $growth_mib MiB above the $(mib "$start_rss") at its start" >&2
    fi
    age=$((SECONDS - started_at))
    kill -TERM "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    program=
fi

# Every report of a sanitizer, whichever process wrote it.
reports=0
for f in "$work"/reports/*; do
    [[ -f $f ]] || continue
    n=$(grep -c -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$f")
    if (( n > 0 )); then
        reports=$((reports + n))
        echo "sanitizer report in $f:" >&2
        head -30 "$f" >&2
    fi
done
prints=$(find "$home" -name '*.pdf' 2>/dev/null | wc -l)
mails=$(find "$work/mail" -type f 2>/dev/null | wc -l)

echo "actions: $actions (clicks $clicks, keys $keys, pastes $pastes, typed texts $typed, clipboard changes $clipboards, dialogs answered $answered)"
echo "habits: presses slid off $slides, keys held $holds, Back and Next $backnext, close boxes $closeboxes"
echo "program starts: $starts; restarts after the user's own Cancel: $cancels; stray ends: $strays"
echo "crashes: $crashes"
echo "sanitizer reports: $reports"
echo "printed to PDF files: $prints; e-mails to the fake mail handler: $mails"
if [[ -n $first_rss ]]; then
    echo "resident memory: $(mib "$first_rss") at the first start; $(mib "${start_rss:-0}") at the start and $(mib "${last_rss:-0}") at the end of the last process (alive ${age:-0} s); every minute in $memlog"
fi
if (( growth_mib > 0 )); then
    echo "samples more than $growth_mib MiB above their process's start: $overgrown"
fi
if (( crashes > 0 || reports > 0 || strays > 0 || overgrown > 0 )); then
    failed=1
    echo "FAILED: logs in $work" >&2
    exit 1
fi
if (( starts == 0 || actions == 0 )); then
    failed=1
    echo "FAILED: the program never ran (logs in $work)" >&2
    exit 1
fi
echo "soak passed"
