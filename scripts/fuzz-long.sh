#!/usr/bin/env bash
# Runs every libFuzzer target of the sanitizer build for a given time, two at a time (one per core
# of a two-core machine), each from its seed corpus, and reports per target its executions and any
# finding. Exits non-zero when a target found a failing input or ended early.
#   scripts/fuzz-long.sh [SECONDS] [BUILD_DIR]    (default: 3600 seconds each, build-asan)
#   FUZZ_JOBS=n      targets at a time (default 2)
#   FUZZ_WORK=dir    keeps corpora, logs and findings there (default: a temporary folder)
# The sanitizer build:  CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja \
#     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROTA_SANITIZE=ON -DROTA_FUZZ=ON -DROTA_BUILD_BENCH=OFF
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
seconds=${1:-3600}
build=${2:-build-asan}
jobs=${FUZZ_JOBS:-2}
work=${FUZZ_WORK:-$(mktemp -d)}
mkdir -p "$work"

fuzzers=()
for f in "$build"/tests/fuzz/fuzz_*; do
    [[ -f "$f" && -x "$f" ]] && fuzzers+=("$f")
done
if [[ ${#fuzzers[@]} -eq 0 ]]; then
    echo "no fuzz targets in $build/tests/fuzz (build with -DROTA_FUZZ=ON)" >&2
    exit 2
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    # Only the runtime folder itself is private, as it must be.
    # shellcheck disable=SC2174
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# Flags of one target beyond the common ones.
extra_flags() {
    case $1 in
        # 500 remark characters and eleven 50-character fields, up to four UTF-8 bytes each.
        fuzz_inquiry|fuzz_printout) echo "-max_len=8192" ;;
    esac
}

run() {
    local fuzzer=$1 name
    name=$(basename "$fuzzer")
    # A kept work folder goes on from its corpus; findings are this run's only.
    rm -rf "$work/$name/findings"
    mkdir -p "$work/$name/corpus" "$work/$name/findings"
    cp -n tests/fuzz/corpus/"$name"/* "$work/$name/corpus"/ 2>/dev/null
    # shellcheck disable=SC2046
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        $(extra_flags "$name") -artifact_prefix="$work/$name/findings/" \
        "$work/$name/corpus" >"$work/$name/log" 2>&1
    echo $? >"$work/$name/status"
}

echo "fuzzing ${#fuzzers[@]} targets for ${seconds}s each, $jobs at a time; work in $work"
running=0
for fuzzer in "${fuzzers[@]}"; do
    if (( running >= jobs )); then
        wait -n
        ((running--))
    fi
    run "$fuzzer" &
    ((running++))
done
wait

failed=0
printf '%-16s %14s %8s %10s  %s\n' target executions "exec/s" "peak RSS" result
for fuzzer in "${fuzzers[@]}"; do
    name=$(basename "$fuzzer")
    log="$work/$name/log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
    findings=$(find "$work/$name/findings" -type f | wc -l)
    status=$(cat "$work/$name/status" 2>/dev/null || echo "?")
    if (( findings > 0 )); then
        result="FOUND $findings: $(find "$work/$name/findings" -type f | head -3 | tr '\n' ' ')"
        failed=1
    elif [[ "$status" != 0 ]]; then
        result="ended with status $status, see $log"
        failed=1
    else
        result="no finding"
    fi
    printf '%-16s %14s %8s %9sM  %s\n' "$name" "${runs:-?}" "${speed:-?}" "${rss:-?}" "$result"
done
exit $failed
