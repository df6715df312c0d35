#!/usr/bin/env bash
# Prints the performance figures, each against its yardstick measured in the same run: start-up to
# the first shown screen and peak memory against a minimal Qt Widgets program (under Xvfb), the
# median time of a Next, the program's CPU use and key latency on the animated lift step against
# the welcome step (under Xvfb), and the cross-fade bars.
#   bench/figures.sh [RUNS]   (from a built tree in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
cmake --build build --target bench_blend bench_wizard bench_minimal_window bench_key_latency rotationsverdampfer >/dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
trap 'kill ${pid:-} ${XVFB_PID:-} 2>/dev/null; rm -rf "$work"' EXIT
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

# Percent of one core the process used over the given seconds.
cpu_percent() { # pid seconds
    local before after
    before=$(sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}')
    sleep "$2"
    after=$(sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}')
    awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN {printf "%.1f", (b - a) * 100 / hz / s}'
}
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; } # name < line
# The animated picture of the lift step, in window coordinates: its changes are not a key's effect.
picture="445 89 261 377"
tab=0xff09

"$app/rotationsverdampfer" >/dev/null 2>&1 &
pid=$!
wid=
for _ in $(seq 600); do
    wid=$(xdotool search --onlyvisible --name "Zuduzivozozevidadu Rotationsverdampfer" 2>/dev/null | head -1) || true
    [[ -n "$wid" ]] && break
    sleep 0.05
done
[[ -n "$wid" ]] || { echo "the program's window did not show" >&2; exit 1; }
sleep 1
welcome_cpu=$(cpu_percent $pid 5)
welcome_keys=$(build/bench/bench_key_latency "$wid" $tab 20 $picture)
# To the lift step with real input: Next twice, "Ja" and "Nein" on the base questions (which moves
# on to the model step with Lumbra), Next.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.5; }
click 656 513; click 656 513; click 528 208; click 620 272; click 656 513
sleep 1
lift_cpu=$(cpu_percent $pid 5)
lift_keys=$(build/bench/bench_key_latency "$wid" $tab 20 $picture)
kill $pid
wait $pid 2>/dev/null || true
fps=$(field area_frames_per_s <<<"$lift_keys")
if awk -v f="$fps" 'BEGIN {exit !(f < 5)}'; then
    echo "the lift step's animation did not show (picture frames per second: $fps)" >&2
    exit 1
fi
verdict() { awk -v v="$1" -v bar="$2" 'BEGIN {print (v <= bar) ? "PASS" : "FAIL"}'; }
echo "== lift step against the welcome step (Xvfb, 5 s each, Tab pressed 20 times)"
echo "CPU use on the lift step: $lift_cpu % of one core (welcome step $welcome_cpu %), bar 15 %: $(verdict "$lift_cpu" 15)"
# The bar holds for the median; the worst press shows how much the machine's own load adds, which
# the welcome step (no animation) shows as well.
l=$(field median_ms <<<"$lift_keys")
echo "key press to its effect on the lift step: median $l ms, worst $(field max_ms <<<"$lift_keys") ms" \
     "(welcome step: median $(field median_ms <<<"$welcome_keys") ms, worst $(field max_ms <<<"$welcome_keys") ms)," \
     "bar 20 ms: $(verdict "$l" 20)"
echo "lift picture frames drawn: $fps per second; keys without effect: $(field missed <<<"$lift_keys") of 20"

echo "== step change"
QT_QPA_PLATFORM=offscreen build/bench/bench_wizard --benchmark_color=false 2>/dev/null | grep -E '^Next'

echo "== cross-fade"
build/bench/bench_blend | grep -E 'PASS|FAIL'
