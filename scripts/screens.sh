#!/usr/bin/env bash
# Saves the screens of every journey in tests/screens, in German and in English, under Xvfb:
#   [BUILD_DIR=build] scripts/screens.sh [OUTDIR] [JOURNEY...]     (default OUTDIR: build/screens)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
shift || true
journeys=("$@")
[[ ${#journeys[@]} -eq 0 ]] && journeys=(tests/screens/*.txt)
build=${BUILD_DIR:-build}
cmake --build "$build" --target rota_screens >/dev/null

export XDG_RUNTIME_DIR=$(mktemp -d)
# Xvfb picks a free display and names it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 200); do [[ -s "$XDG_RUNTIME_DIR/display" ]] && break; sleep 0.1; done
display=:$(cat "$XDG_RUNTIME_DIR/display")
for journey in "${journeys[@]}"; do
    name=$(basename "$journey" .txt)
    for language in Deutsch English; do
        mkdir -p "$out/$language"
        DISPLAY=$display QT_QPA_PLATFORM=xcb "$build"/tests/rota_screens "$journey" "$out/$language" "$language"
    done
done
echo "screens in $out"
