#!/usr/bin/env bash
# Builds everything and runs every test, offscreen: the suite, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, a soak of random real input to the sanitizer
# build on a private X display, and each fuzz target for a bounded time.
#   FUZZ_SECONDS=n   seconds per fuzz target (default 60)
#   SOAK_MINUTES=n   minutes of the soak (default 2)
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizers (clang, AddressSanitizer with leak checking, UndefinedBehaviorSanitizer)"
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROTA_SANITIZE=ON -DROTA_FUZZ=ON -DROTA_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 1200

echo "== soak: random real input to the sanitizer build"
scripts/soak.sh "${SOAK_MINUTES:-2}" build-asan

echo "== fuzzing"
FUZZ_WORK="$runtime/fuzz" scripts/fuzz-long.sh "${FUZZ_SECONDS:-60}" build-asan
echo "== all tests passed"
