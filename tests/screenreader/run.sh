#!/usr/bin/env bash
# Walks the installed program with real keys while the screen reader Orca listens, on a private X
# display with a window manager and a private D-Bus and accessibility bus: once with the German
# language file alone, and once with all four, choosing English in the language window:
#   tests/screenreader/run.sh BUILD_DIR
# ROTA_ORCA_LOG_DIR=DIR keeps Orca's debug logs there. Exits 77, saying why, where Orca cannot run.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool xprop openbox orca script dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "screen reader test skipped: $tool is missing (scripts/deps.sh test)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null

status=0
# The journey's language, then the language files the program finds.
for journey in Deutsch:Deutsch English:Deutsch,English,Francais,Espanol; do
    language=${journey%%:*}
    files=${journey#*:}
    run=$work/$language
    mkdir -p "$run/app/lng"
    cp "$work/installed/rotationsverdampfer" "$run/app/"
    for part in libZirUvav.so gfx catalog.ini settings.ini translations; do ln -s "$work/installed/$part" "$run/app/$part"; done
    for file in ${files//,/ }; do cp "$work/installed/lng/$file.lng" "$run/app/lng/"; done
    echo "== $language (${files//,/, })"
    # More than one file: the language window comes first.
    window=0
    [[ $files == *,* ]] && window=1
    # A display that goes away under the program is the machine's fault: such a run is repeated
    # on a fresh display, and only then counted.
    for attempt in 1 2 3; do
        status=0
        ROTA_LANGUAGE_WINDOW=$window dbus-run-session -- "$here/session.sh" "$run" "$language" || status=$?
        [ $status -ne 3 ] && break
        echo "attempt $attempt: the program lost its display; again on a fresh one" >&2
    done
    [ $status -eq 0 ] || break
done
exit $status
