# shellcheck shell=bash
# Sourced by the scripts that need a private X display.
# start_display DIR [SCREEN] starts Xvfb on a free display, sets XVFB_PID, and exports DISPLAY once a
# client can connect (proved with xdotool where it is installed). Fails when the display never answers.
start_display() {
    local dir=$1 screen=${2:-1280x1024x24}
    rm -f "$dir/display"
    # Xvfb picks the display and names it on the descriptor once it has set up.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    # Read by the script that sourced this one, to end the display.
    # shellcheck disable=SC2034
    XVFB_PID=$!
    for _ in $(seq 200); do [[ -s "$dir/display" ]] && break; sleep 0.1; done
    DISPLAY=:$(cat "$dir/display")
    export DISPLAY
    command -v xdotool >/dev/null || return 0
    for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "display $DISPLAY does not accept clients" >&2
    cat "$dir/xvfb.log" >&2
    return 1
}
