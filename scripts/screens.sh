#!/usr/bin/env bash
# Saves the screens of every journey in tests/screens, in every shipped language, under Xvfb:
#   [BUILD_DIR=build] [LANGUAGES="Deutsch English"] scripts/screens.sh [OUTDIR] [JOURNEY...]
# (default OUTDIR: build/screens; LANGUAGES: base names of files in data/lng, default all of them)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
shift || true
journeys=("$@")
[[ ${#journeys[@]} -eq 0 ]] && journeys=(tests/screens/*.txt)
build=${BUILD_DIR:-build}
languages=${LANGUAGES:-$(for f in data/lng/*.lng; do basename "$f" .lng; done)}
cmake --build "$build" --target rota_screens >/dev/null

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'kill ${XVFB_PID:-} 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
source "$(dirname "$0")/xvfb.sh"
start_display "$XDG_RUNTIME_DIR"
for journey in "${journeys[@]}"; do
    for language in $languages; do
        mkdir -p "$out/$language"
        QT_QPA_PLATFORM=xcb "$build"/tests/rota_screens "$journey" "$out/$language" "$language"
    done
done
echo "screens in $out"
