#!/usr/bin/env bash
# Prints the performance figures, each against a minimal Qt Widgets program measured in the same run:
# start-up to the first shown screen and peak memory (under Xvfb), the median time of a Next, and
# the cross-fade bars.   bench/figures.sh [RUNS]   (from a built tree in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
cmake --build build --target bench_blend bench_wizard bench_minimal_window rotationsverdampfer >/dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
trap 'kill ${XVFB_PID:-} 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/../scripts/xvfb.sh"
start_display "$work"
export QT_QPA_PLATFORM=xcb

# The program's folder with one language, so that it opens straight on the welcome screen.
app=$work/app
mkdir -p "$app/lng"
cp build/app/rotationsverdampfer "$app/"
for part in libZirUvav.so gfx catalog.ini settings.ini; do ln -s "$PWD/build/app/$part" "$app/$part"; done
ln -s "$PWD/build/app/lng/Deutsch.lng" "$app/lng/Deutsch.lng"

# Milliseconds from the start of a program until its window is on the screen, and its peak
# resident memory in KiB once it shows.
measure() { # program window-title
    local start end pid
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    # Polls finely; xdotool's own --sync waits in half-second steps.
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    sleep 0.3
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $peak"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/minimal"; : >"$work/wizard"
for ((i = 0; i < runs; i++)); do
    measure build/bench/bench_minimal_window "Minimal Qt window" >>"$work/minimal"
    measure "$app/rotationsverdampfer" "Zuduzivozozevidadu Rotationsverdampfer" >>"$work/wizard"
done
ms_min=$(cut -d' ' -f1 "$work/minimal" | median); ms_wiz=$(cut -d' ' -f1 "$work/wizard" | median)
kb_min=$(cut -d' ' -f2 "$work/minimal" | median); kb_wiz=$(cut -d' ' -f2 "$work/wizard" | median)
echo "== start-up and memory ($runs runs, medians)"
awk -v a="$ms_wiz" -v b="$ms_min" 'BEGIN {printf "start-up to the welcome screen: %d ms, %.2f x a minimal Qt window (%d ms)\n", a, a / b, b}'
awk -v a="$kb_wiz" -v b="$kb_min" 'BEGIN {printf "peak memory: %.1f MiB, %.2f x a minimal Qt window (%.1f MiB)\n", a / 1024, a / b, b / 1024}'

echo "== step change"
QT_QPA_PLATFORM=offscreen build/bench/bench_wizard --benchmark_color=false 2>/dev/null | grep -E '^Next'

echo "== cross-fade"
build/bench/bench_blend | grep -E 'PASS|FAIL'
