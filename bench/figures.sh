#!/usr/bin/env bash
# Prints the performance figures on this machine (its processor named first), each against its
# yardstick measured in the same run and against its bar, with PASS or FAIL: start-up to the first
# shown screen and peak memory against a minimal Qt Widgets program (under Xvfb), the first entry
# into a step whose frame is not built yet (a fresh process per step and run, under Xvfb; also at
# a device pixel ratio of 2, without a bar), the median time of a Next, the program's CPU use and
# key latency on the animated lift step against the welcome step (under Xvfb), the background
# decode against a copy of its bytes, and the cross-fade bars. Exits non-zero when a bar fails.
#   bench/figures.sh [RUNS [ENTRY_RUNS]]   (from a built tree in build/)
# RUNS start-ups of each program, interleaved (default 21: enough that two runs in a row agree
# within 0.1 x on a quiet machine; the two halves of the runs are shown as a check), ENTRY_RUNS
# fresh processes per step for the first entries (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
entry_runs=${2:-5}
cmake --build build --target bench_blend bench_decode bench_wizard bench_first_entry bench_minimal_window \
    bench_key_latency bench_launch_to_map rotationsverdampfer >/dev/null

processor=$(sed -n 's/^model name[[:space:]]*: *//p' /proc/cpuinfo | head -1)
echo "== machine: ${processor:-unknown processor}, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start, $(date -u '+%Y-%m-%d %H:%M UTC')"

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

# Milliseconds from the launch of a program until its window is on the screen, and its peak
# resident memory in KiB once it shows: "MS KIB".
measure() { # program window-title
    build/bench/bench_launch_to_map "$2" "$1"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/minimal"; : >"$work/wizard"
for ((i = 0; i < runs; i++)); do
    measure build/bench/bench_minimal_window "Minimal Qt window" >>"$work/minimal"
    measure "$app/rotationsverdampfer" "Zuduzivozozevidadu Rotationsverdampfer" >>"$work/wizard"
done
ms_min=$(cut -d' ' -f1 "$work/minimal" | median); ms_wiz=$(cut -d' ' -f1 "$work/wizard" | median)
kb_min=$(cut -d' ' -f2 "$work/minimal" | median); kb_wiz=$(cut -d' ' -f2 "$work/wizard" | median)
# The start-up ratio of the odd and of the even runs alone: how far two runs of half the length
# would disagree.
half_ratio() { # 1 or 0
    local a b
    a=$(awk -v h="$1" 'NR % 2 == h {print $1}' "$work/wizard" | median)
    b=$(awk -v h="$1" 'NR % 2 == h {print $1}' "$work/minimal" | median)
    awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", a / b}'
}
# Every verdict line ends in PASS or FAIL; the summary counts them.
verdicts=$work/verdicts
: >"$verdicts"
verdict() { awk -v v="$1" -v bar="$2" 'BEGIN {print (v <= bar) ? "PASS" : "FAIL"}'; } # value bar: at most
report() { echo "$1" | tee -a "$verdicts"; }
echo "== start-up and memory ($runs runs, medians)"
r=$(awk -v a="$ms_wiz" -v b="$ms_min" 'BEGIN {printf "%.2f", a / b}')
report "start-up to the welcome screen: $ms_wiz ms, $r x a minimal Qt window ($ms_min ms) (bar: at most 1.25 x, goal 1.10 x) $(verdict "$r" 1.25)"
echo "the same from the odd and the even runs alone: $(half_ratio 1) x and $(half_ratio 0) x"
r=$(awk -v a="$kb_wiz" -v b="$kb_min" 'BEGIN {printf "%.2f", a / b}')
report "peak memory once shown: $(awk -v a="$kb_wiz" 'BEGIN {printf "%.1f", a / 1024}') MiB, $r x a minimal Qt window ($(awk -v b="$kb_min" 'BEGIN {printf "%.1f", b / 1024}') MiB) (bar: at most 1.25 x, goal 1.15 x) $(verdict "$r" 1.25)"

# The first entry into each step whose frame is not built yet: a fresh program per step and run,
# "Weiter >>" on the welcome screen leading straight to it. Per step the median of its runs; the
# bar holds for the slowest step.
: >"$work/entries"
for ((i = 0; i < entry_runs; i++)); do
    for step in $(build/bench/bench_first_entry --list); do
        build/bench/bench_first_entry "$step" "$app" >>"$work/entries"
    done
done
if grep -q 'messages=' "$work/entries"; then
    echo "a step showed a message on its first entry:" >&2
    grep 'messages=' "$work/entries" >&2
fi
slowest() { # field: "median step" of the step whose median of the field is largest
    sed -n "s/^step=\([0-9]*\) .*$1=\([0-9.]*\).*/\1 \2/p" "$work/entries" | sort -k1,1n -k2,2g |
        awk '{v[$1] = v[$1] " " $2; n[$1]++}
             END {for (s in v) {split(substr(v[s], 2), a, " "); m = (n[s] % 2) ? a[(n[s] + 1) / 2] : (a[n[s] / 2] + a[n[s] / 2 + 1]) / 2; print m, s}}' |
        sort -g | tail -1
}
read -r entry_ms entry_step <<<"$(slowest first_ms)"
read -r later_ms later_step <<<"$(slowest later_ms)"
read -r entry_cpu entry_cpu_step <<<"$(slowest first_cpu_ms)"
echo "== first entry into a step not built yet ($(build/bench/bench_first_entry --list | wc -l) steps, $entry_runs fresh processes each, medians; Xvfb)"
report "the slowest first entry, step $entry_step: $entry_ms ms, repainted (bar: at most 16 ms, one frame at 60 Hz) $(verdict "$entry_ms" 16)"
echo "the slowest in processor time of the program's thread (what a busy machine does not stretch): step $entry_cpu_step, $entry_cpu ms"
echo "the slowest later entry into a built step, step $later_step: $later_ms ms (the Next bar below is measured welcome -> advantages)"
# The same on a high-density screen, where the pictures at twice the size are inflated from their
# PNG files: shown beside the bar, which holds at 1x.
: >"$work/entries"
for ((i = 0; i < entry_runs; i++)); do
    for step in $(build/bench/bench_first_entry --list); do
        QT_SCALE_FACTOR=2 build/bench/bench_first_entry "$step" "$app" >>"$work/entries"
    done
done
read -r entry2x_ms entry2x_step <<<"$(slowest first_ms)"
read -r entry2x_cpu entry2x_cpu_step <<<"$(slowest first_cpu_ms)"
echo "the same at a device pixel ratio of 2 (QT_SCALE_FACTOR=2): the slowest first entry, step $entry2x_step: $entry2x_ms ms; in processor time step $entry2x_cpu_step, $entry2x_cpu ms"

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
echo "== lift step against the welcome step (Xvfb, 5 s each, Tab pressed 20 times)"
report "CPU use on the lift step: $lift_cpu % of one core (welcome step $welcome_cpu %) (bar: at most 15 %) $(verdict "$lift_cpu" 15)"
# The bar holds for the median; the worst press shows how much the machine's own load adds, which
# the welcome step (no animation) shows as well.
l=$(field median_ms <<<"$lift_keys")
report "key press to its effect on the lift step: median $l ms, worst $(field max_ms <<<"$lift_keys") ms (welcome step: median $(field median_ms <<<"$welcome_keys") ms, worst $(field max_ms <<<"$welcome_keys") ms) (bar: at most 20 ms) $(verdict "$l" 20)"
echo "lift picture frames drawn: $fps per second; keys without effect: $(field missed <<<"$lift_keys") of 20"

# The benchmark programs print their own verdicts (and end non-zero when one fails); shows their
# lines from the first that matches, and records the verdicts. A program that printed none fails.
bench_report() { # what first-line-pattern program [options...]
    local what=$1 first=$2 out=$work/bench.out
    shift 2
    "$@" --benchmark_color=false 2>/dev/null | sed -n "/$first/,\$p" >"$out" || true
    cat "$out"
    grep -E '(PASS|FAIL)$' "$out" >>"$verdicts" || report "$what: no figures (the benchmark did not run through) FAIL"
}
echo "== step change"
QT_QPA_PLATFORM=offscreen bench_report "a Next" '^Next' build/bench/bench_wizard

echo "== background decode"
bench_report "the background decode" '^Background' build/bench/bench_decode

echo "== cross-fade"
bench_report "the cross-fade" '^Processor:' build/bench/bench_blend

failed=$(grep -c 'FAIL$' "$verdicts" || true)
total=$(grep -cE '(PASS|FAIL)$' "$verdicts" || true)
if [[ $failed -eq 0 && $total -gt 0 ]]; then
    echo "== all $total bars passed"
else
    echo "== $failed of $total bars failed"
    exit 1
fi
