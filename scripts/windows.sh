#!/usr/bin/env bash
# The Windows version, made on this Debian machine and tried under Wine:
#
#   scripts/windows.sh [OUTDIR]        (default: build-windows)
#
#  1. Qt 6.4.2 for Windows (Core, Gui, Widgets, PrintSupport, Test), built once from Debian's own
#     qt6-base source package with the MinGW-w64 cross compilers into
#     ~/.cache/rotationsverdampfer/qt-windows-6.4.2 (ROTA_WINDOWS_CACHE moves the cache). The first
#     run takes about two and a half hours on two busy cores; later runs reuse it.
#  2. The program cross-built: OUTDIR/Rotationsverdampfer is the folder that runs by itself
#     (rotationsverdampfer.exe, ZirUvav.dll, Qt's DLLs and plugins, the MinGW runtime, Qt's
#     translations, lng/, gfx/, catalog.ini, settings.ini).
#  3. OUTDIR/Rotationsverdampfer-Setup-<version>.exe (NSIS) and
#     OUTDIR/Rotationsverdampfer-<version>-windows-x64.zip.
#  4. Under Wine on a private Xvfb display (skipped with ROTA_WINDOWS_WINE=0): the installer run
#     silently, the installed program started and walked by X key presses, screenshots of the
#     welcome screen, the model step and the inquiry step in OUTDIR/wine/, the order list copied to
#     the clipboard and read back from X (compared with the Linux program's on the same walk), the
#     platform-neutral Qt Test suites run as Windows programs, and the silent uninstall checked.
#
# Ends non-zero when any step fails. Needs root or sudo for missing packages and, on the first run,
# for a deb-src entry of Debian's archive.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$repo/build-windows}" && cd "${1:-$repo/build-windows}" && pwd)
cache=${ROTA_WINDOWS_CACHE:-$HOME/.cache/rotationsverdampfer}
jobs=${JOBS:-$(nproc)}
qt_version=6.4.2
qt=$cache/qt-windows-$qt_version
mingw=x86_64-w64-mingw32
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
# The suites that need no window of their own: record and order list, catalogue, text lookup,
# blend, pictures (the catalogue's, and those the build draws, ZirUvav.dll's among them).
suites=(tst_kolmaris tst_catalog tst_textlookup tst_blend tst_pictures tst_pictures_generated)

started=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$*" $((SECONDS - started)); }
fail() { echo "windows.sh: $*" >&2; exit 1; }
as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

step "packages"
"$repo/scripts/deps.sh" windows

# ---------------------------------------------------------------------------------------------
# 1. Qt for Windows
# ---------------------------------------------------------------------------------------------

# Debian's apt has no source entries by default: one for the main archive, from the URIs that
# debian.sources already uses.
add_deb_src() {
    if grep -Rqs -e '^deb-src' -e '^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    local entry
    entry=$(awk -v RS= '/(^|\n)Suites:([^\n]* )?bookworm( |\n|$)/ { print; exit }' /etc/apt/sources.list.d/debian.sources)
    [[ -n $entry ]] || fail "no bookworm entry in /etc/apt/sources.list.d/debian.sources to take the URIs from"
    {
        echo "Types: deb-src"
        grep -m1 '^URIs:' <<<"$entry"
        echo "Suites: bookworm"
        echo "Components: main"
        grep -m1 '^Signed-By:' <<<"$entry" || true
    } | as_root tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    as_root apt-get update
}

build_qt() {
    local host_version
    host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    # moc, uic and rcc come from the host; they must be the version of the sources.
    [[ $host_version == "$qt_version"* ]] || fail "host Qt tools are $host_version, not $qt_version"
    mkdir -p "$cache/src"
    local source
    source=$(ls -d "$cache/src/qt6-base-$qt_version"*/ 2>/dev/null | head -n1 || true)
    if [[ -z $source ]]; then
        add_deb_src
        (cd "$cache/src" && apt-get source "qt6-base=$host_version")
        source=$(ls -d "$cache/src/qt6-base-$qt_version"*/ | head -n1)
    fi
    # Qt remembers its toolchain file; a copy in the cache keeps it independent of any work tree.
    cp "$repo/cmake/mingw-w64-x86_64.cmake" "$cache/mingw-w64-x86_64.cmake"
    local build=$cache/qt-windows-build
    rm -rf "$build" "$qt"
    mkdir -p "$build"
    local qt_started=$SECONDS
    # Only what the program and its tests use, with Qt's bundled libraries (Windows has none of
    # them). Debian's source lacks the Wintab header, hence no tablet events; the Windows
    # platform plugin of 6.4.2 does not compile without OpenGL, which stays (dynamic).
    (cd "$build" && cmake -G Ninja "$source" \
        -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt" \
        -DQT_HOST_PATH=/usr -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF) >"$cache/qt-configure.log" 2>&1 \
        || fail "configuring Qt failed, see $cache/qt-configure.log"
    nice -n 19 cmake --build "$build" --parallel "$jobs" >"$cache/qt-build.log" 2>&1 \
        || fail "building Qt failed, see $cache/qt-build.log"
    cmake --install "$build" >"$cache/qt-install.log" 2>&1 || fail "installing Qt failed, see $cache/qt-install.log"
    echo $((SECONDS - qt_started)) >"$qt/rota-build-seconds"
    rm -rf "$build"
}

step "Qt $qt_version for Windows"
if [[ -f $qt/rota-build-seconds && -f $qt/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
    echo "cached in $qt (built in $(($(cat "$qt/rota-build-seconds") / 60)) minutes)"
else
    echo "not cached: building it into $qt (hours on two cores; log in $cache/qt-build.log)"
    build_qt
    echo "built in $(($(cat "$qt/rota-build-seconds") / 60)) minutes"
fi

# ---------------------------------------------------------------------------------------------
# 2. The program for Windows
# ---------------------------------------------------------------------------------------------

step "the picture generator and the program for this machine"
# The generator draws at build time, so it runs here; the Linux program walks the same keys as
# the Windows one under Wine, for the clipboard text to compare.
host=$out/host
cmake -S "$repo" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTA_BUILD_TESTS=OFF -DROTA_BUILD_BENCH=OFF >/dev/null
nice -n 10 cmake --build "$host" -j"$jobs" --target rota_artgen rotationsverdampfer

step "cross-building for Windows"
cross=$out/cross
cmake -S "$repo" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DROTA_HOST_ARTGEN="$host/art/rota_artgen" -DROTA_BUILD_BENCH=OFF \
    -DROTA_QT_TRANSLATIONS_DIR=/usr/share/qt6/translations >/dev/null
nice -n 10 cmake --build "$cross" -j"$jobs" --target rotationsverdampfer ZirUvav rota_gfx rota_data "${suites[@]}"

step "the folder"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cross/CMakeCache.txt")
[[ -n $version ]] || fail "no project version in $cross/CMakeCache.txt"
folder=$out/Rotationsverdampfer
rm -rf "$folder"
# The program's own install rules with the sales address (its own component, a conffile in the
# Debian package), without the Linux desktop files (another component).
for component in Unspecified settings; do
    cmake --install "$cross" --prefix "$folder" --component "$component" --strip >/dev/null
done
# ZirUvav's import library is for linking only.
rm -rf "$folder/lib"
for module in Core Gui Widgets PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$folder/"
done
mkdir -p "$folder/platforms" "$folder/styles"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    cp "$("$mingw-g++-posix" -print-file-name="$dll")" "$folder/"
done
"$mingw-strip" --strip-unneeded "$folder"/*.dll "$folder"/platforms/*.dll "$folder"/styles/*.dll
# Qt's own dialogs (print dialog, message-box buttons) come in the languages' locales from the
# install rules, into translations\ where the program looks.
for name in rotationsverdampfer.exe ZirUvav.dll catalog.ini settings.ini lng/Deutsch.lng gfx/Hintergrund.bmp \
    translations/qtbase_de.qm translations/qtbase_fr.qm translations/qtbase_es.qm; do
    [[ -f $folder/$name ]] || fail "the folder lacks $name"
done

# Every DLL that a file of the folder imports is in the folder or one of Windows' own.
imports() { "$mingw-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
windows_dlls='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|winspool|ws2_32|imm32|winmm|version|uxtheme|dwmapi|shlwapi|netapi32|userenv|setupapi|opengl32|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|dcomp|wtsapi32|authz|mpr|comctl32|msvcrt|ntdll|crypt32|bcrypt|shcore|api-ms-win-.*)\.(dll|drv)$'
beside=$(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
missing=()
while IFS= read -r -d '' file; do
    while IFS= read -r dll; do
        lower=${dll,,}
        if [[ ! $lower =~ $windows_dlls ]] && ! grep -qxF -- "$lower" <<<"$beside"; then
            missing+=("${file#"$folder/"} needs $dll")
        fi
    done < <(imports "$file")
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[[ ${#missing[@]} -eq 0 ]] || fail "DLLs missing from the folder: ${missing[*]}"
echo "$folder: $(du -sh "$folder" | cut -f1), every imported DLL present"

# ---------------------------------------------------------------------------------------------
# 3. Installer and zip
# ---------------------------------------------------------------------------------------------

step "installer and zip"
setup=$out/Rotationsverdampfer-Setup-$version.exe
zip=$out/Rotationsverdampfer-$version-windows-x64.zip
# The uninstaller removes exactly what the folder holds, deepest first.
uninstall_list=$out/uninstall.nsh
{
    (cd "$folder" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|')
    (cd "$folder" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|')
} >"$uninstall_list"
rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DAPPDIR="$folder" -DUNINSTALL_LIST="$uninstall_list" \
    -DICON="$cross/art/icon.ico" -DOUTFILE="$setup" "$repo/scripts/windows/installer.nsi"
rm -f "$zip"
(cd "$out" && cmake -E tar cf "$zip" --format=zip "$(basename "$folder")")
ls -l "$setup" "$zip"

if [[ ${ROTA_WINDOWS_WINE:-1} == 0 ]]; then
    step "done without Wine (ROTA_WINDOWS_WINE=0), $((SECONDS - started)) s"
    exit 0
fi

# ---------------------------------------------------------------------------------------------
# 4. Under Wine
# ---------------------------------------------------------------------------------------------

step "Wine: a fresh 64-bit prefix on a private display"
shots=$out/wine
rm -rf "$shots"
mkdir -p "$shots"
export WINEPREFIX=$out/wine-prefix WINEARCH=win64
# No Mono or Gecko installer prompts, no menu entries written into this machine's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=${WINEDEBUG:--all,err+all}
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$(mktemp -d)
program_pid=
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    "$wineserver" -k 2>/dev/null || true
    [[ -n ${XVFB_PID:-} ]] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
rm -rf "$WINEPREFIX"
source "$repo/scripts/xvfb.sh"
start_display "$XDG_RUNTIME_DIR" 1024x768x24
"$wine" wineboot --init >"$shots/wineboot.log" 2>&1
"$wineserver" -w

c_drive=$WINEPREFIX/drive_c
installed="$c_drive/Program Files/Varnholt/Rotationsverdampfer"
shortcut="$c_drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zuduzivozozevidadu Rotationsverdampfer.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rotationsverdampfer'

step "Wine: silent install"
"$wine" "$setup" /S >"$shots/install.log" 2>&1
"$wineserver" -w
[[ -f $installed/rotationsverdampfer.exe && -f $installed/ZirUvav.dll && -f $installed/Uninstall.exe ]] \
    || fail "the silent install put no program into Program Files"
diff -r "$folder" "$installed" -x Uninstall.exe >/dev/null || fail "the installed folder differs from $folder"
[[ -f $shortcut ]] || fail "no Start-menu entry"
"$wine" reg query "$uninstall_key" >"$shots/uninstall-key.txt" 2>&1 || fail "no uninstaller entry in the registry"
grep -q 'DisplayName.*Zuduzivozozevidadu Rotationsverdampfer' "$shots/uninstall-key.txt" \
    || fail "the uninstaller entry has no display name"
echo "installed into C:\\Program Files\\Varnholt\\Rotationsverdampfer, Start-menu entry and uninstaller entry present"

# Waits until a window titled exactly TITLE is mapped; prints its id.
wait_window() {
    local title=$1 id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | tail -n1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Waits until the screen has stopped changing (fades done, input handled): two equal pictures
# a quarter second apart.
settle() {
    local previous= current
    for _ in $(seq 120); do
        sleep 0.25
        current=$(import -window root rgb:- 2>/dev/null | md5sum)
        [[ $current == "$previous" ]] && return 0
        previous=$current
    done
    return 1
}
keys() { for key in "$@"; do xdotool key "$key"; settle; done; }
shot() { # shot FILE WINDOW: the window's area of the screen, as X shows it
    eval "$(xdotool getwindowgeometry --shell "$2")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
click() { # click WINDOW X Y: a real click at a point of the window's client area
    xdotool mousemove --window "$1" "$2" "$3" click 1
    settle
}

title="Zuduzivozozevidadu Rotationsverdampfer"
# The walk, by keys from the language window: German; Next, Next; "Nein" to the display question
# by mouse at (618, 207) (the model step, Kasto, follows at once); Next; "Nein", "Nein" to the
# glass questions by mouse at (618, 178) and (618, 238); Next through the rest (vacuum with a
# source, controlled, valve with Woulff bottle) to the inquiry; there "Zwischenablage" by mouse.
# The answers go by mouse because Right moves from "Ja" to "Nein" with the Windows style only.
walk() { # walk LABEL: drives the program started last and leaves the clipboard text in LABEL.txt
    local label=$1 language main message
    language=$(wait_window "Configuration Tool") || fail "$label: no language window"
    settle
    keys Return
    main=$(wait_window "$title") || fail "$label: no main window after the language window"
    # Wine may take longer than a quarter second to act on the key.
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^Configuration Tool\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
    settle
    [[ $label == wine ]] && shot "$shots/welcome.png" "$main"
    keys space space
    click "$main" 618 207
    [[ $label == wine ]] && shot "$shots/model.png" "$main"
    keys Return
    click "$main" 618 178
    click "$main" 618 238
    for _ in $(seq 13); do keys Return; done
    [[ $label == wine ]] && shot "$shots/inquiry.png" "$main"
    # "Zwischenablage": at (596, 434) of the window's client area, 109 x 27.
    click "$main" 650 447
    for _ in $(seq 100); do
        message=$(xdotool search --onlyvisible --name "^$title\$" | grep -vx "$main" | tail -n1 || true)
        [[ -n $message ]] && break
        sleep 0.1
    done
    [[ -n $message ]] || fail "$label: no message after the clipboard copy"
    [[ $label == wine ]] && shot "$shots/clipboard-message.png" "$message"
    keys Return
    xclip -o -selection clipboard -t UTF8_STRING >"$shots/$label.txt" || fail "$label: nothing on the X clipboard"
    # The contact form typed in; then "Email" at (475, 434), 109 x 27. Plain letters: Wine loses
    # the umlauts xdotool types through keys it maps on the fly (reported apart, below); the
    # message's own umlauts show the hand-off.
    click "$main" 217 157
    local field
    for field in "Varnholt Laborgeraete GmbH" "Analytik" "Juergen" "Mueller" "Hauptstrasse 12" "70173" "Stuttgart" \
        "Deutschland" "+49 711 123456"; do
        xdotool type --delay 60 "$field"
        keys Tab
    done
    [[ $label == wine ]] && shot "$shots/inquiry-filled.png" "$main"
    click "$main" 529 447
    for _ in $(seq 100); do [[ -s $mail_dir/$label.url ]] && break; sleep 0.1; done
    [[ -s $mail_dir/$label.url ]] || fail "$label: no message reached the mail handler"
    # Umlauts typed by X keys into "Fax" (at (217, 413)), read back through the clipboard.
    local typed="Jürgen Müller, Hauptstraße" got
    click "$main" 217 413
    xdotool type --delay 60 "$typed"
    keys ctrl+a ctrl+c
    got=$(xclip -o -selection clipboard -t UTF8_STRING | tr -d '\r')
    [[ $label == wine ]] && shot "$shots/typed-umlauts.png" "$main"
    if [[ $got == "$typed" ]]; then
        echo "$label: typed umlauts arrive: $got"
    elif [[ $label == wine ]]; then
        echo "$label: typed \"$typed\", the field holds \"$got\" (Wine drops keys xdotool maps on the fly)"
    else
        fail "$label: typed \"$typed\", the field holds \"$got\""
    fi
}

# The mail handlers: each writes the mailto: address it was given. Windows (Wine) asks its registry
# for the mailto: handler, which Wine points to winebrowser; winebrowser starts the first of its
# "Mailers". Linux's xdg-open asks the desktop's default, set in private XDG folders.
mail_dir=$XDG_RUNTIME_DIR/mail
mkdir -p "$mail_dir/applications" "$mail_dir/config"
for label in wine linux; do
    printf '#!/bin/sh\nprintf %%s "$1" > %s\n' "$mail_dir/$label.url" >"$mail_dir/$label.sh"
    chmod +x "$mail_dir/$label.sh"
done
"$wine" reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d "$mail_dir/wine.sh" /f >/dev/null
printf '[Desktop Entry]\nType=Application\nName=Mail\nExec=%s %%u\nMimeType=x-scheme-handler/mailto;\n' \
    "$mail_dir/linux.sh" >"$mail_dir/applications/rota-mail.desktop"
XDG_DATA_HOME=$mail_dir XDG_CONFIG_HOME=$mail_dir/config xdg-mime default rota-mail.desktop x-scheme-handler/mailto

step "Wine: the installed program, walked by keys"
(cd "$installed" && exec "$wine" "C:\\Program Files\\Varnholt\\Rotationsverdampfer\\rotationsverdampfer.exe") \
    >"$shots/program.log" 2>&1 &
program_pid=$!
walk wine
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=
"$wineserver" -k 2>/dev/null || true

step "the same walk with the Linux program"
XDG_DATA_HOME=$mail_dir XDG_CONFIG_HOME=$mail_dir/config XDG_DATA_DIRS=$mail_dir XDG_CONFIG_DIRS=$mail_dir \
    XDG_CURRENT_DESKTOP= BROWSER=false QT_QPA_PLATFORM=xcb "$host/app/rotationsverdampfer" >"$shots/linux-program.log" 2>&1 &
program_pid=$!
walk linux
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=

# Wine hands Windows' CR LF to X as LF.
if ! diff <(tr -d '\r' <"$shots/linux.txt") <(tr -d '\r' <"$shots/wine.txt") >"$shots/clipboard.diff"; then
    fail "the clipboard text under Wine differs from Linux's: $shots/clipboard.diff"
fi
echo "clipboard under Wine, $(wc -l <"$shots/wine.txt") lines, as on Linux:"
cat "$shots/wine.txt"

# The e-mail: recipient, subject and body as the mail program receives them.
for label in wine linux; do
    python3 - "$mail_dir/$label.url" >"$shots/mail-$label.txt" <<'PY'
import sys, urllib.parse
url = open(sys.argv[1], encoding="utf-8").read()
assert url.startswith("mailto:"), url
recipient, _, query = url[7:].partition("?")
print("To:", urllib.parse.unquote(recipient))
for field in query.split("&"):
    name, _, value = field.partition("=")
    print(name + ":", urllib.parse.unquote(value, errors="strict").replace("\r\n", "\n"))
PY
done
diff "$shots/mail-linux.txt" "$shots/mail-wine.txt" >"$shots/mail.diff" \
    || fail "the e-mail under Wine differs from Linux's: $shots/mail.diff"
echo "e-mail handed to the mailto: handler under Wine as on Linux:"
cat "$shots/mail-wine.txt"

step "Wine: the Qt Test suites as Windows programs (offscreen)"
to_windows() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# Qt's DLLs from its own folder (it finds its plugins beside them), the MinGW runtime from the
# compiler's folders (libwinpthread-1.dll lies apart from the others).
WINEPATH=$(to_windows "$qt/bin")
for dir in $(for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
                 dirname "$(realpath "$("$mingw-g++-posix" -print-file-name="$dll")")"
             done | sort -u); do
    WINEPATH+=";$(to_windows "$dir")"
done
export WINEPATH
failed=()
for suite in "${suites[@]}"; do
    log=$shots/$suite.txt
    # Paths compiled into the suites are this machine's; Wine's drive Z: is its root. Qt Test's
    # output goes to a file: a console program's stdout does not reach a pipe under Wine 8.
    if (cd "$cross/tests" && QT_QPA_PLATFORM=offscreen "$wine" "$suite.exe" -o "$(to_windows "$log"),txt" \
            >"$shots/$suite-wine.log" 2>&1) && grep -q '^Totals:' "$log"; then
        echo "$suite: $(grep -m1 '^Totals:' "$log")"
        grep '^SKIP' "$log" || true
    else
        echo "$suite: FAILED ($(grep -m1 '^Totals:' "$log" 2>/dev/null || echo "no totals"))"
        grep -E '^(FAIL!|QFATAL|   Loc:)' "$log" | head -n 20 || true
        grep -v winemenubuilder "$shots/$suite-wine.log" | head -n 10 || true
        failed+=("$suite")
    fi
done
"$wineserver" -w
[[ ${#failed[@]} -eq 0 ]] || fail "suites failing under Wine: ${failed[*]} (logs in $shots)"

step "Wine: silent uninstall"
"$wine" "C:\\Program Files\\Varnholt\\Rotationsverdampfer\\Uninstall.exe" /S >"$shots/uninstall.log" 2>&1
"$wineserver" -w
[[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed" | head -n 5 | tr '\n' ' ')"
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start-menu entry"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its registry entry"
echo "program folder, Start-menu entry and uninstaller entry removed"

step "done in $((SECONDS - started)) s: $setup ($(du -h "$setup" | cut -f1)), $zip ($(du -h "$zip" | cut -f1)), screenshots in $shots"
