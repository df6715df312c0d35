#!/usr/bin/env bash
# Counts the instructions of start-up, part by part, from main() to the painted welcome screen in
# the chosen language, under callgrind on a private Xvfb display; the same for a minimal Qt Widgets
# window shown and painted. Instruction counts do not depend on the machine's load, so the parts
# can be compared on a busy machine too. Needs valgrind.
#   bench/profile-startup.sh [OUTDIR]   (from a built tree in build/; OUTDIR keeps the profiles)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-$(mktemp -d)}
mkdir -p "$out"
cmake --build build --target bench_startup_profile rotationsverdampfer >/dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
trap 'kill ${XVFB_PID:-} 2>/dev/null; rm -rf "$work"' EXIT
source scripts/xvfb.sh
start_display "$work"
export QT_QPA_PLATFORM=xcb

# The program's folder with one language, so that it opens straight on the welcome screen.
app=$work/app
mkdir -p "$app/lng"
for part in libZirUvav.so gfx catalog.ini settings.ini; do ln -s "$PWD/build/app/$part" "$app/$part"; done
ln -s "$PWD/build/app/lng/Deutsch.lng" "$app/lng/Deutsch.lng"

valgrind --tool=callgrind --callgrind-out-file="$out/minimal.out" build/bench/bench_startup_profile --minimal \
    >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$out/wizard.out" build/bench/bench_startup_profile "$app" \
    >/dev/null 2>&1

# Inclusive instructions of the first function whose name starts with the pattern (recursive
# calls of it not counted twice), in millions.
inclusive() { # profile pattern
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v p="$2" '{ line = $0; sub(/^ *[0-9,]+ \([ 0-9.]+%\)  /, "", line); sub(/^[^:]*:/, "", line) }
                       index(line, p) == 1 && line !~ /\x27[0-9]/ { gsub(",", "", $1); printf "%.1f", $1 / 1e6; found = 1; exit }
                       END { if (!found) printf "-" }'
}
total() { callgrind_annotate "$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); printf "%.1f", $1 / 1e6 }'; }

row() { printf '%-62s %10s\n' "$1" "$2"; }
echo "== instructions, millions (callgrind; Xvfb, one language file)"
row "the minimal window, whole process" "$(total "$out/minimal.out")"
row "  main(): QApplication, the window shown and painted" "$(inclusive "$out/minimal.out" 'main ')"
row "    QApplication" "$(inclusive "$out/minimal.out" 'QApplication::QApplication(')"
row "    window shown" "$(inclusive "$out/minimal.out" 'QWidget::show(')"
row "    first paint, once the window is exposed" "$(inclusive "$out/minimal.out" 'QEventLoop::exec(')"
row "      of it the font database (fontconfig)" "$(inclusive "$out/minimal.out" 'QFontconfigDatabase::populateFontDatabase')"
row "the program, whole process" "$(total "$out/wizard.out")"
row "  main() up to the translated welcome screen, painted" "$(inclusive "$out/wizard.out" 'main ')"
row "    QApplication" "$(inclusive "$out/wizard.out" 'QApplication::QApplication(')"
row "    article catalogue" "$(inclusive "$out/wizard.out" 'TArticleCatalog::Load(')"
row "    settings" "$(inclusive "$out/wizard.out" 'TSettings::Load(')"
row "    main window (shown at its end)" "$(inclusive "$out/wizard.out" 'TFormRota::TFormRota(')"
row "      its design" "$(inclusive "$out/wizard.out" 'Ui_FormRota::setupUi(')"
row "      background, read and decoded" "$(inclusive "$out/wizard.out" 'TPictureCatalog::ReadPictureFile(QString const&)')"
row "      steps (the welcome step built and entered)" "$(inclusive "$out/wizard.out" 'TStepManager::Build(')"
row "      fade background" "$(inclusive "$out/wizard.out" 'TPictureCatalog::Calibrate(')"
row "    first paint, once the window is exposed" "$(inclusive "$out/wizard.out" 'QEventLoop::exec(')"
row "      of it the font database (fontconfig)" "$(inclusive "$out/wizard.out" 'QFontconfigDatabase::populateFontDatabase')"
row "    window icon" "$(inclusive "$out/wizard.out" 'QGuiApplication::setWindowIcon(')"
row "    language files found and read" "$(inclusive "$out/wizard.out" 'DiscoverLanguages(')"
row "    main window translated" "$(inclusive "$out/wizard.out" 'TProgram::TranslateWindows(')"
row "    steps translated" "$(inclusive "$out/wizard.out" 'TFormRota::ApplyLanguage(')"
row "    translated screen painted (what changed)" "$(inclusive "$out/wizard.out" '(anonymous namespace)::PaintTranslated(')"
echo "profiles: $out/minimal.out, $out/wizard.out (callgrind_annotate --inclusive=yes FILE)"
