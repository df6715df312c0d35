#!/usr/bin/env bash
# The Windows version, made on this Debian machine and tried under Wine:
#
#   scripts/windows.sh [OUTDIR]        (default: build-windows)
#
#  1. Qt 6.4.2 for Windows (Core, Gui, Widgets, PrintSupport, Test), built once from Debian's own
#     qt6-base source package with the MinGW-w64 cross compilers into
#     ~/.cache/rotationsverdampfer/qt-windows-6.4.2 (ROTA_WINDOWS_CACHE moves the cache). The first
#     run takes about two and a half hours on two busy cores; later runs reuse it.
#  2. The program cross-built (through ccache): OUTDIR/Rotationsverdampfer is the folder that runs
#     by itself (rotationsverdampfer.exe, ZirUvav.dll, Qt's DLLs and plugins, the MinGW runtime,
#     Qt's translations, lng/, gfx/, catalog.ini, settings.ini); OUTDIR/files.txt lists its files,
#     the one list the installer and the zip are made from.
#  3. OUTDIR/Rotationsverdampfer-Setup-<version>.exe (NSIS),
#     OUTDIR/Rotationsverdampfer-<version>-x64.msi (wixl, scripts/windows/msi.py, its tables checked;
#     the next version's package for the upgrade in OUTDIR/next/) and
#     OUTDIR/Rotationsverdampfer-<version>-windows-x64.zip.
#  4. Under Wine on a private Xvfb display (skipped with ROTA_WINDOWS_WINE=0), in a fresh prefix
#     with Wine's own fonts in C:\windows\Fonts, as Windows has its own there, and Arial and
#     "Microsoft Sans Serif" replaced by the metric-compatible Liberation Sans: the installer run
#     silently, the installed program started and walked by X key presses, screenshots of six
#     steps in OUTDIR/wine/, the order list copied to the clipboard and read back from X (compared
#     with the Linux program's on the same walk), "Drucken" without a printer, the e-mail handed
#     to the mailto: handler where no Simple MAPI mail program is registered, then to a fake one
#     registered in the prefix (tests/mapi/FakeMapi.cpp), in German and in French (compared byte
#     for byte with what the Linux program hands its mail program), the send window closed
#     unsent; the platform-neutral Qt Test suites, the Simple MAPI suite and the printout's font
#     with and without the bitmap "MS Sans Serif" (sserife.fon), its PDF read back; an update
#     over an edited settings.ini, silent and clicked through in each of the four languages
#     (screenshots of its pages), and the silent uninstall; then the MSI package: refused over the
#     setup, installed silently (the setup's files, SHA-256 for SHA-256), the program walked from
#     there, removed, then installed over a settings.ini put there before, upgraded in place by the
#     next version over an edited settings.ini, and removed.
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
# blend, pictures (the catalogue's, and those the build draws, ZirUvav.dll's among them); then
# the Simple MAPI suite's parts that need no program folder, and the printout's font, which needs
# Windows' own font database (the windows platform on the display).
suites=(tst_kolmaris tst_catalog tst_textlookup tst_blend tst_pictures tst_pictures_generated)
mapi_functions=(clientGoneWhileSending throughMapi32 mapi32Answers)
# The file of the folder that belongs to the administrator: an update keeps it.
kept=settings.ini

started=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$*" $((SECONDS - started)); }
fail() {
    echo "windows.sh: $*" >&2
    # What the screen showed then.
    [[ -n ${shots:-} && -n ${DISPLAY:-} ]] && import -window root "$shots/failure.png" 2>/dev/null
    exit 1
}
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

# Both builds go through the compiler cache, with paths taken relative to the clone, so that
# another clone (with its OUTDIR inside it, as by default) builds from it too.
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=$repo

step "the picture generator and the program for this machine"
# The generator draws at build time, so it runs here; the Linux program walks the same keys as
# the Windows one under Wine, for the clipboard text to compare.
host=$out/host
cmake -S "$repo" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTA_BUILD_TESTS=OFF -DROTA_BUILD_BENCH=OFF \
    "${launcher[@]}" >/dev/null
nice -n 10 cmake --build "$host" -j"$jobs" --target rota_artgen rotationsverdampfer

step "cross-building for Windows"
cross=$out/cross
cmake -S "$repo" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DROTA_HOST_ARTGEN="$host/art/rota_artgen" -DROTA_BUILD_BENCH=OFF \
    -DROTA_QT_TRANSLATIONS_DIR=/usr/share/qt6/translations "${launcher[@]}" >/dev/null
nice -n 10 cmake --build "$cross" -j"$jobs" --target rotationsverdampfer ZirUvav rota_gfx rota_data "${suites[@]}" \
    tst_mail_mapi tst_printfont rota_fakemapi
ccache --show-stats 2>/dev/null | grep -E 'Hits|Misses' | tr -s ' ' | paste -sd ';' || true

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
rm -rf "${folder:?}/lib"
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
# The folder's files, one list for the installer, its uninstaller and the zip (and whatever
# package is made from the folder next).
files=$out/files.txt
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$files"
grep -qxF "$kept" "$files" || fail "the folder lacks $kept"
install_list=$out/install.nsh uninstall_list=$out/uninstall.nsh
# The kept file is the installer's own business. NSIS names folders with backslashes.
{
    last=-
    while IFS= read -r file; do
        dir=$(dirname "$file")
        [[ $dir == . ]] && dir=
        if [[ $dir != "$last" ]]; then
            echo "SetOutPath \"\$INSTDIR${dir:+\\${dir//\//\\}}\""
            last=$dir
        fi
        echo "File \"$folder/$file\""
    done < <(grep -vxF "$kept" "$files")
} >"$install_list"
# The uninstaller removes exactly those files, then the folders, deepest first.
{
    grep -vxF "$kept" "$files" | sed 's|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    (cd "$folder" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|')
} >"$uninstall_list"
rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DAPPDIR="$folder" -DINSTALL_LIST="$install_list" \
    -DUNINSTALL_LIST="$uninstall_list" -DSETTINGS="$kept" -DICON="$cross/art/icon.ico" \
    -DSIDE="$cross/art/installer/side.bmp" -DHEADER="$cross/art/installer/header.bmp" \
    -DUPGRADE_CODE="$(sed -n 's/^UPGRADE_CODE = "\(.*\)"$/\1/p' "$repo/scripts/windows/msi.py")" -DOUTFILE="$setup" \
    "$repo/scripts/windows/installer.nsi"
rm -f "$zip"
(cd "$out" && sed "s|^|$(basename "$folder")/|" "$files" >"$out/zip-files.txt" \
    && cmake -E tar cf "$zip" --format=zip --files-from="$out/zip-files.txt")
ls -l "$setup" "$zip"

step "Windows Installer package"
msi=$out/Rotationsverdampfer-$version-x64.msi
msi_args=(--folder "$folder" --files "$files" --kept "$kept")
"$repo/scripts/windows/msi.py" build "${msi_args[@]}" --version "$version" --icon "$cross/art/icon.ico" --out "$msi"
"$repo/scripts/windows/msi.py" check "$msi" "${msi_args[@]}" --version "$version"
# The next version's package, for the upgrade under Wine: the same files, the last of the three
# numbers Windows Installer compares raised by one.
next_version=${version%.*}.$((${version##*.} + 1))
next_msi=$out/next/Rotationsverdampfer-$next_version-x64.msi
mkdir -p "$out/next"
"$repo/scripts/windows/msi.py" build "${msi_args[@]}" --version "$next_version" --icon "$cross/art/icon.ico" --out "$next_msi"
"$repo/scripts/windows/msi.py" check "$next_msi" "${msi_args[@]}" --version "$next_version" --same-components "$msi"
ls -l "$msi"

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
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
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
fonts=$c_drive/windows/Fonts
installed="$c_drive/Program Files/Varnholt/Rotationsverdampfer"
shortcut="$c_drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zuduzivozozevidadu Rotationsverdampfer.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rotationsverdampfer'
to_windows() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
reg() { "$wine" reg "$@" >/dev/null 2>&1; }

# Windows' fonts where Windows has them: Wine's own (Debian's fonts-wine; Debian's Wine does not
# read them from its data folder), the bitmap "MS Sans Serif" of sserife.fon among them. Arial
# and "Microsoft Sans Serif", which Wine lacks, are Liberation Sans, made to their metrics.
cp /usr/share/wine/fonts/* "$fonts/"
for face in Arial "Microsoft Sans Serif"; do
    reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Sans" /f || fail "no replacement for $face"
done
# Wine's faces of the name "MS Sans Serif", all bitmaps, for the printout without them (patterns
# in the fonts folder).
ms_sans_serif='sserif*.fon ssee*.fon ssef*.fon ms_sans_serif.ttf'
# The installer in each language, by the locale Wine takes the system's language from.
locales=$out/locales
mkdir -p "$locales"
for locale in de_DE fr_FR es_ES en_US; do
    [[ -d $locales/$locale.UTF-8 ]] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" \
        || fail "cannot make the locale $locale"
done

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
# Waits until no window titled exactly TITLE is mapped.
wait_gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# Waits until the screen has stopped changing (fades done, input handled): two equal pictures
# a quarter second apart.
settle() {
    local previous='' current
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
# The program's message windows, titled as the main window (in the language chosen): those
# besides it.
messages() {
    local name
    name=$(xdotool getwindowname "$1" 2>/dev/null) || return 0
    xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | grep -vx "$1" || true
}
wait_message() { # wait_message MAIN: prints the id of the message window that opens
    local id
    for _ in $(seq 100); do
        id=$(messages "$1" | tail -n1)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

step "Wine: silent install"
"$wine" "$setup" /S >"$shots/install.log" 2>&1
"$wineserver" -w
[[ -f $installed/rotationsverdampfer.exe && -f $installed/ZirUvav.dll && -f $installed/Uninstall.exe ]] \
    || fail "the silent install put no program into Program Files"
diff -r "$folder" "$installed" -x Uninstall.exe >/dev/null || fail "the installed folder differs from $folder"
# What the setup installed, file by file, for the Windows Installer package to install the same.
installed_sums() { (cd "$installed" && find . -type f ! -name Uninstall.exe -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum); }
installed_sums >"$shots/nsis-install.sha256"
[[ -f $shortcut ]] || fail "no Start-menu entry"
"$wine" reg query "$uninstall_key" >"$shots/uninstall-key.txt" 2>&1 || fail "no uninstaller entry in the registry"
grep -q 'DisplayName.*Zuduzivozozevidadu Rotationsverdampfer' "$shots/uninstall-key.txt" \
    || fail "the uninstaller entry has no display name"
echo "installed into C:\\Program Files\\Varnholt\\Rotationsverdampfer, Start-menu entry and uninstaller entry present"

# The walk, by keys from the language window (Down as often as the language is far from the
# first, "Deutsch"); Next, Next; "Nein" to the display question by mouse at (618, 207) (the model
# step, Kasto, follows at once); Next; "Nein", "Nein" to the glass questions by mouse at (618, 178)
# and (618, 238); Next through the rest (vacuum with a source, controlled, valve with Woulff
# bottle) to the inquiry; there "Zwischenablage" by mouse, the contact form typed in, "Email".
# The answers go by mouse because Right moves from "Ja" to "Nein" with the Windows style only.
# MAIL says where the e-mail goes: "mailto" (the mailto: handler, also "Drucken" without a
# printer), "mapi" (the fake Simple MAPI mail program: sent, then the send window closed unsent).
walk() { # walk LABEL LANGUAGE MAIL: drives the program started last; leaves the clipboard text in LABEL.txt
    local label=$1 language=$2 mail=$3 main message shoot=
    [[ $label == wine ]] && shoot=1
    wait_window "Configuration Tool" >/dev/null || fail "$label: no language window"
    settle
    for _ in $(seq "$language"); do keys Down; done
    keys Return
    # Titled in the language chosen, which keeps the made-up name.
    main=$(wait_window ".*Zuduzivozozevidadu.*") || fail "$label: no main window after the language window"
    # Wine may take longer than a quarter second to act on the key.
    wait_gone "Configuration Tool" || fail "$label: the language window stays"
    settle
    xdotool getwindowname "$main" >"$shots/$label.title"
    [[ $shoot ]] && shot "$shots/welcome.png" "$main"
    keys space
    [[ $shoot ]] && shot "$shots/advantages.png" "$main"
    keys space
    [[ $shoot ]] && shot "$shots/questions.png" "$main"
    click "$main" 618 207
    [[ $shoot ]] && shot "$shots/model.png" "$main"
    keys Return
    [[ $shoot ]] && shot "$shots/glass-questions.png" "$main"
    click "$main" 618 178
    click "$main" 618 238
    for _ in $(seq 13); do keys Return; done
    [[ $shoot ]] && shot "$shots/inquiry.png" "$main"
    # "Zwischenablage": at (596, 434) of the window's client area, 109 x 27.
    click "$main" 650 447
    message=$(wait_message "$main") || fail "$label: no message after the clipboard copy"
    [[ $shoot ]] && shot "$shots/clipboard-message.png" "$message"
    keys Return
    xclip -o -selection clipboard -t UTF8_STRING >"$shots/$label.txt" || fail "$label: nothing on the X clipboard"
    # The contact form typed in. Plain letters: Wine loses the umlauts xdotool types through keys
    # it maps on the fly (reported apart, below); the message's own umlauts show the hand-off.
    click "$main" 217 157
    local field
    for field in "Varnholt Laborgeraete GmbH" "Analytik" "Juergen" "Mueller" "Hauptstrasse 12" "70173" "Stuttgart" \
        "Deutschland" "+49 711 123456"; do
        xdotool type --delay 60 "$field"
        keys Tab
    done
    [[ $shoot ]] && shot "$shots/inquiry-filled.png" "$main"
    if [[ $mail == mapi ]]; then
        mail_mapi "$label" "$main"
    else
        # "Email" at (475, 434), 109 x 27.
        click "$main" 529 447
        for _ in $(seq 100); do [[ -s $mail_dir/$label.url ]] && break; sleep 0.1; done
        [[ -s $mail_dir/$label.url ]] || fail "$label: no message reached the mail handler"
        [[ $label == wine ]] && no_printer "$main"
    fi
    [[ $label == wine || $label == linux ]] || return 0
    # Umlauts typed by X keys into "Fax" (at (217, 413)), read back through the clipboard.
    local typed="Jürgen Müller, Hauptstraße" got
    click "$main" 217 413
    xdotool type --delay 60 "$typed"
    keys ctrl+a ctrl+c
    got=$(xclip -o -selection clipboard -t UTF8_STRING | tr -d '\r')
    [[ $shoot ]] && shot "$shots/typed-umlauts.png" "$main"
    if [[ $got == "$typed" ]]; then
        echo "$label: typed umlauts arrive: $got"
    elif [[ $label == wine ]]; then
        echo "$label: typed \"$typed\", the field holds \"$got\" (Wine drops keys xdotool maps on the fly)"
    else
        fail "$label: typed \"$typed\", the field holds \"$got\""
    fi
}

# "Drucken" (at (354, 434)) where Windows has no printer: the user is told so, in the language of
# the walk. Ctrl+C copies a Windows message box's text.
no_printer() {
    local main=$1 message text
    click "$main" 408 447
    message=$(wait_message "$main") || fail "no message from Drucken without a printer"
    shot "$shots/no-printer.png" "$message"
    keys ctrl+c
    text=$(xclip -o -selection clipboard -t UTF8_STRING | tr -d '\r')
    grep -qF "Die Anfrage kann nicht gedruckt werden: Es ist kein Drucker eingerichtet." <<<"$text" \
        || fail "Drucken without a printer said: $text"
    keys Return
    wait_gone_message "$main" || fail "the message on Drucken stays"
    echo "Drucken without a printer: $(sed -n 4p <<<"$text")"
}
wait_gone_message() {
    for _ in $(seq 100); do [[ -z $(messages "$1") ]] && return 0; sleep 0.1; done
    return 1
}

# "Email" to the fake Simple MAPI mail program: its send window opens, owned by the main window,
# and OK sends; the record of that message is LABEL.mapi. Then Email again, and the send window
# closed unsent (Escape): no message; the next Email opens the send window again, so the answer
# was taken.
mail_mapi() {
    local label=$1 main=$2 send
    rm -f "$mapi_record"
    click "$main" 529 447
    send=$(wait_window "Rota Fake Mail") || fail "$label: the mail program's send window did not open"
    settle
    [[ $label == wine-mapi ]] && import -window root "$shots/mapi-send-window.png"
    cp "$mapi_record" "$shots/$label.mapi" || fail "$label: the mail program recorded nothing"
    xdotool key --window "$send" Return
    wait_gone "Rota Fake Mail" || fail "$label: the send window stays"
    settle
    [[ -z $(messages "$main") ]] || fail "$label: a message after the mail program sent the inquiry"
    for answer in Escape Return; do
        click "$main" 529 447
        send=$(wait_window "Rota Fake Mail") || fail "$label: no send window for the next inquiry"
        xdotool key --window "$send" "$answer"
        wait_gone "Rota Fake Mail" || fail "$label: the send window stays"
        settle
        [[ -z $(messages "$main") ]] || fail "$label: a message after the send window answered $answer"
    done
    echo "$label: sent through the mail program's send window, closed unsent without a word"
}

# The mail handlers: each writes the mailto: address it was given. Windows (Wine) asks its registry
# for the mailto: handler, which Wine points to winebrowser; winebrowser starts the first of its
# "Mailers". Linux's xdg-open asks the desktop's default, set in private XDG folders.
mail_dir=$XDG_RUNTIME_DIR/mail
mkdir -p "$mail_dir/applications" "$mail_dir/config"
for label in wine linux linux-fr; do
    printf '#!/bin/sh\nprintf %%s "$1" > %s\n' "$mail_dir/$label.url" >"$mail_dir/$label.sh"
    chmod +x "$mail_dir/$label.sh"
done
reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d "$mail_dir/wine.sh" /f
# Wine registers a Simple MAPI mail program of its own; as on a Windows without one, the
# mailto: hand-off first.
reg delete 'HKLM\Software\Clients\Mail' /ve /f || fail "cannot unregister Wine's own mail program"
set_linux_mailer() {
    printf '[Desktop Entry]\nType=Application\nName=Mail\nExec=%s %%u\nMimeType=x-scheme-handler/mailto;\n' \
        "$mail_dir/$1.sh" >"$mail_dir/applications/rota-mail.desktop"
    XDG_DATA_HOME=$mail_dir XDG_CONFIG_HOME=$mail_dir/config xdg-mime default rota-mail.desktop x-scheme-handler/mailto
}
# The fake Simple MAPI mail program, installed as a mail program is and registered once the mailto:
# walks are done.
mapi_dir="$c_drive/Program Files/Rota Fake Mail"
mkdir -p "$mapi_dir"
cp "$cross/tests/rota_fakemapi.dll" "$mapi_dir/"
mapi_record=$mail_dir/mapi-record.txt
ROTA_FAKE_MAPI_RECORD=$(to_windows "$mapi_record")
export ROTA_FAKE_MAPI_RECORD

start_wine() { # start_wine LABEL: the installed program, as the Start menu starts it
    (cd "$installed" && exec "$wine" "C:\\Program Files\\Varnholt\\Rotationsverdampfer\\rotationsverdampfer.exe") \
        >"$shots/$1-program.log" 2>&1 &
    program_pid=$!
}
start_linux() {
    XDG_DATA_HOME=$mail_dir XDG_CONFIG_HOME=$mail_dir/config XDG_DATA_DIRS=$mail_dir XDG_CONFIG_DIRS=$mail_dir \
        XDG_CURRENT_DESKTOP='' BROWSER=false QT_QPA_PLATFORM=xcb "$host/app/rotationsverdampfer" >"$shots/$1-program.log" 2>&1 &
    program_pid=$!
}
stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    "$wineserver" -k 2>/dev/null || true
}

step "Wine: the installed program, walked by keys"
start_wine wine
walk wine 0 mailto
stop_program

step "the same walk with the Linux program"
set_linux_mailer linux
start_linux linux
walk linux 0 mailto
stop_program

# Wine hands Windows' CR LF to X as LF.
if ! diff <(tr -d '\r' <"$shots/linux.txt") <(tr -d '\r' <"$shots/wine.txt") >"$shots/clipboard.diff"; then
    fail "the clipboard text under Wine differs from Linux's: $shots/clipboard.diff"
fi
echo "clipboard under Wine, $(wc -l <"$shots/wine.txt") lines, as on Linux:"
cat "$shots/wine.txt"

# A mailto: address as the mail program receives it: recipient, subject, body.
decode_mailto() {
    python3 - "$1" <<'PY'
import sys, urllib.parse
url = open(sys.argv[1], encoding="utf-8").read()
assert url.startswith("mailto:"), url
recipient, _, query = url[7:].partition("?")
print("To:", urllib.parse.unquote(recipient))
for field in query.split("&"):
    name, _, value = field.partition("=")
    print(name + ":", urllib.parse.unquote(value, errors="strict").replace("\r\n", "\n"))
PY
}
for label in wine linux; do decode_mailto "$mail_dir/$label.url" >"$shots/mail-$label.txt"; done
diff "$shots/mail-linux.txt" "$shots/mail-wine.txt" >"$shots/mail.diff" \
    || fail "the e-mail under Wine differs from Linux's: $shots/mail.diff"
echo "e-mail handed to the mailto: handler under Wine as on Linux:"
cat "$shots/mail-wine.txt"

step "Wine: the e-mail through the fake Simple MAPI mail program"
reg add 'HKLM\Software\Clients\Mail' /ve /d "Rota Fake Mail" /f || fail "cannot register the fake mail program"
reg add 'HKLM\Software\Clients\Mail\Rota Fake Mail' /v DLLPath /d "C:\\Program Files\\Rota Fake Mail\\rota_fakemapi.dll" /f \
    || fail "cannot register the fake mail program's library"
start_wine wine-mapi
walk wine-mapi 0 mapi
stop_program
start_wine wine-mapi-fr
walk wine-mapi-fr 3 mapi
stop_program
set_linux_mailer linux-fr
start_linux linux-fr
walk linux-fr 3 mailto
stop_program

# The record against the message the Linux program hands its mail program on the same walk: the
# call and its parent, the recipient, and subject and body byte for byte.
check_mapi() { # check_mapi LABEL LINUX_LABEL
    python3 - "$shots/$1.mapi" "$mail_dir/$2.url" "$(cat "$shots/$1.title")" <<'PY' || fail "$1: the mail program received another message than Linux's mail program"
import sys, urllib.parse
record = open(sys.argv[1], "rb").read()
url = open(sys.argv[2], encoding="utf-8").read()
recipient, _, query = url[7:].partition("?")
fields = dict(f.partition("=")[::2] for f in query.split("&"))
expected = {"subject": urllib.parse.unquote_to_bytes(fields["subject"]), "body": urllib.parse.unquote_to_bytes(fields["body"])}
head, at = [], 0
while not record.startswith(b"subject: ", at):
    end = record.index(b"\n", at)
    head.append(record[at:end].decode("utf-8"))
    at = end + 1
got = {}
for name in ("subject", "body"):
    end = record.index(b"\n", at)
    size = int(record[at:end].split(b" ")[1])
    got[name] = record[end + 1:end + 1 + size]
    at = end + 1 + size + 1
address = urllib.parse.unquote(recipient)
want = ["MAPISendMailW", "flags: 0x9", "session: 0", "parent: " + sys.argv[3], "parent's thread: another",
        "recipients: 1", "recipient class: 1", "recipient name: " + address, "recipient address: SMTP:" + address,
        "attachments: 0"]
lines = [line for line in head if not line.startswith("module: ")]
ok = lines == want and got == expected and b"\r\n" in got["body"] and b"\t" in got["body"]
print("\n".join(head))
for name in ("subject", "body"):
    print("%s (%d bytes%s):" % (name, len(got[name]), ", as Linux's" if got[name] == expected[name] else ", NOT as Linux's"))
    print(got[name].decode("utf-8").replace("\r\n", "\n"))
if lines != want:
    print("expected the call as", want)
sys.exit(0 if ok else 1)
PY
}
for pair in "wine-mapi linux" "wine-mapi-fr linux-fr"; do
    set -- $pair
    check_mapi "$1" "$2" >"$shots/$1.txt"
    echo "the MAPI message of $1, as the mail program received it:"
    cat "$shots/$1.txt"
done

step "Wine: the Qt Test suites as Windows programs"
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
run_suite() { # run_suite LOG SUITE [ARGUMENTS...]: offscreen unless QT_QPA_PLATFORM says otherwise
    local log=$shots/$1.txt suite=$2
    shift 2
    # Paths compiled into the suites are this machine's; Wine's drive Z: is its root. Qt Test's
    # output goes to a file: a console program's stdout does not reach a pipe under Wine 8.
    if (cd "$cross/tests" && QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$wine" "$suite.exe" \
            -o "$(to_windows "$log"),txt" "$@" >"${log%.txt}-wine.log" 2>&1) && grep -q '^Totals:' "$log"; then
        echo "${log##*/}: $(grep -m1 '^Totals:' "$log")"
        grep '^SKIP' "$log" || true
    else
        echo "${log##*/}: FAILED ($(grep -m1 '^Totals:' "$log" 2>/dev/null || echo "no totals"))"
        grep -E '^(FAIL!|QFATAL|   Loc:|   Actual|   Expected)' "$log" | head -n 20 || true
        grep -v winemenubuilder "${log%.txt}-wine.log" | head -n 10 || true
        failed+=("${log##*/}")
    fi
}
for suite in "${suites[@]}"; do run_suite "$suite" "$suite"; done
# A mapi32.dll beside the program, found first by a plain LoadLibrary as on Windows, must never
# receive the inquiry.
cp "$cross/tests/rota_fakemapi.dll" "$cross/tests/mapi32.dll"
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mapi32=n,b" run_suite tst_mail_mapi tst_mail_mapi "${mapi_functions[@]}"
rm -f "$cross/tests/mapi32.dll"
# The 5,000-character inquiry as the mail program recorded it.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mapi32=n,b" run_suite tst_mail_mapi-5000 tst_mail_mapi "throughMapi32:5,000 characters"
cp "$mapi_record" "$shots/mapi-5000.mapi" || fail "no record of the 5,000-character inquiry"

# The printout, glyphs read back from its PDF: the text's size, and the height of the capital H's
# of its first line (the cap height, two thirds and more of the size in a sans face).
measure_pdf() {
    python3 - "$1" "$2" <<'PY'
import re, subprocess, sys
pdf, label = sys.argv[1], sys.argv[2]
xml = subprocess.run(["pdftohtml", "-xml", "-i", "-stdout", "-zoom", "1", pdf], capture_output=True, text=True, check=True).stdout
sizes = sorted({int(s) for s in re.findall(r'<fontspec [^>]*size="(\d+)"', xml)})
faces = sorted(set(re.findall(r'<fontspec [^>]*family="([^"]*)"', xml)))
dpi = 720
pgm = subprocess.run(["pdftoppm", "-gray", "-r", str(dpi), "-f", "1", "-l", "1", "-x", "0", "-y", "0",
                      "-W", str(dpi * 8), "-H", str(dpi), pdf], capture_output=True, check=True).stdout
parts = pgm.split(b"\n", 3)
width, height = map(int, parts[1].split())
pixels = parts[3]
rows = [any(b < 128 for b in pixels[y * width:(y + 1) * width]) for y in range(height)]
first = rows.index(True) if True in rows else None
cap = 0
if first is not None:
    while first + cap < height and rows[first + cap]:
        cap += 1
cap_pt = cap * 72 / dpi
print("%s: text %s pt (%s), capital H %.2f pt high" % (label, ",".join(map(str, sizes)) or "none", ",".join(faces) or "no text", cap_pt))
sys.exit(0 if sizes == [12] and 7.5 <= cap_pt <= 9.5 else 1)
PY
}
export ROTA_PRINTOUT_PDF
for case in with without; do
    if [[ $case == without ]]; then
        mkdir -p "$out/fonts-aside"
        # shellcheck disable=SC2086 # the patterns expand in the fonts folder
        (cd "$fonts" && mv $ms_sans_serif "$out/fonts-aside/")
    fi
    ROTA_PRINTOUT_PDF=$(to_windows "$shots/printout-$case-sserife.pdf")
    QT_QPA_PLATFORM=windows run_suite "tst_printfont-$case-sserife" tst_printfont
    measure_pdf "$shots/printout-$case-sserife.pdf" "printout $case sserife.fon" || failed+=("printout $case sserife.fon")
done
mv "$out/fonts-aside/"* "$fonts/" && rmdir "$out/fonts-aside"
unset ROTA_PRINTOUT_PDF
"$wineserver" -w
[[ ${#failed[@]} -eq 0 ]] || fail "failing under Wine: ${failed[*]} (logs in $shots)"

step "Wine: updates over an edited $kept"
settings_file="$installed/$kept"
edited="; Edited by the administrator
[Inquiry]
SalesAddress=einkauf@labor.example"
printf '%s\r\n' "$edited" >"$settings_file"
"$wine" "$setup" /S >"$shots/update.log" 2>&1
"$wineserver" -w
[[ $(tr -d '\r' <"$settings_file") == "$edited" ]] || fail "the silent update did not keep the edited $kept"
diff -r "$folder" "$installed" -x Uninstall.exe -x "$kept" >/dev/null || fail "the silent update left another folder than $folder"
echo "silent update: the edited $kept kept, every other file as shipped"

# The setup clicked through in each language, as the system's language picks it: the folder page,
# Return to install, the finish page, Return to close it with "start" ticked, which starts the
# program. German updates the edited installation; the others install afresh.
for language in de_DE:Deutsch fr_FR:Francais es_ES:Espanol en_US:English; do
    locale=${language%%:*} name=${language#*:}
    LOCPATH=$locales LANG=$locale.UTF-8 "$wine" "$setup" >"$shots/setup-$name.log" 2>&1 &
    setup_pid=$!
    page=
    for _ in $(seq 300); do
        page=$(xdotool search --onlyvisible --name "Rotationsverdampfer" 2>/dev/null | tail -n1 || true)
        [[ -n $page ]] && break
        sleep 0.1
    done
    [[ -n $page ]] || fail "$name: the setup shows no window"
    settle
    shot "$shots/setup-$name-folder.png" "$page"
    touch "$out/setup-started"
    xdotool key --window "$page" Return
    # The finish page follows the files by itself, once the uninstaller is written.
    for _ in $(seq 300); do
        [[ $installed/Uninstall.exe -nt $out/setup-started ]] && break
        sleep 0.2
    done
    [[ $installed/Uninstall.exe -nt $out/setup-started ]] || fail "$name: the setup installed nothing"
    settle
    shot "$shots/setup-$name-finish.png" "$page"
    xdotool key --window "$page" Return
    wait_window "Configuration Tool" >/dev/null || fail "$name: the finish page started no program"
    wait "$setup_pid" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    if [[ $name == Deutsch ]]; then
        [[ $(tr -d '\r' <"$settings_file") == "$edited" ]] || fail "the update clicked through did not keep the edited $kept"
        echo "$name: update clicked through, the edited $kept kept, the program started from the finish page"
        "$wine" "C:\\Program Files\\Varnholt\\Rotationsverdampfer\\Uninstall.exe" /S >"$shots/uninstall.log" 2>&1
        "$wineserver" -w
        [[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed" | head -n 5 | tr '\n' ' ')"
    else
        cmp -s "$folder/$kept" "$settings_file" || fail "$name: a fresh install did not write the shipped $kept"
        echo "$name: installed afresh with the shipped $kept, the program started from the finish page"
        "$wine" "C:\\Program Files\\Varnholt\\Rotationsverdampfer\\Uninstall.exe" /S >>"$shots/uninstall.log" 2>&1
        "$wineserver" -w
    fi
done
# The pages of each language side by side.
for name in Deutsch Francais Espanol English; do
    /usr/bin/convert "$shots/setup-$name-folder.png" "$shots/setup-$name-finish.png" -background white -splice 8x0 +append \
        -chop 8x0 "$shots/setup-$name.png"
done

step "Wine: silent uninstall"
"$wine" "$setup" /S >>"$shots/install.log" 2>&1
"$wineserver" -w
# Both in one folder would break the removal of either: the package refuses to install over the setup.
msiexec() { # msiexec LOG ARGUMENTS...: its exit code, the log verbose
    local log=$1
    shift
    "$wine" msiexec "$@" /qn /l*v "$(to_windows "$log")" >/dev/null 2>&1
    local status=$?
    "$wineserver" -w
    return $status
}
if msiexec "$shots/msi-over-setup.log" /i "$(to_windows "$msi")"; then
    fail "the Windows Installer package installed over the setup"
fi
[[ -f $installed/Uninstall.exe ]] && diff -r "$folder" "$installed" -x Uninstall.exe >/dev/null \
    || fail "the refused Windows Installer package changed the setup's folder"
# Wine logs no launch condition's message, only that the check stopped the install.
grep -aq 'LaunchConditions. Return value 0' "$shots/msi-over-setup.log" || fail "the package refused the setup for another reason"
echo "the Windows Installer package refuses to install over the setup"
"$wine" "C:\\Program Files\\Varnholt\\Rotationsverdampfer\\Uninstall.exe" /S >>"$shots/uninstall.log" 2>&1
"$wineserver" -w
[[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed" | head -n 5 | tr '\n' ' ')"
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start-menu entry"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left its registry entry"
echo "program folder with $kept, Start-menu entry and uninstaller entry removed"

step "Wine: the Windows Installer package"
msi_started=$SECONDS
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
code=$(product_code "$msi") next_code=$(product_code "$next_msi")
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Entries of Add/Remove Programs that name the program.
arp_entries() { "$wine" reg query "$uninstall_root" /s 2>/dev/null | tr -d '\r' | grep -c "DisplayName.*REG_SZ.*$title\$" || true; }
# Windows puts a per-machine package's shortcuts into the Start menu of all users; Wine 8 resolves
# ProgramMenuFolder to the installing user's even then.
user_shortcut="$c_drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$title.lnk"
shortcuts() { for link in "$shortcut" "$user_shortcut"; do [[ -f $link ]] && echo "$link"; done; true; }
check_msi_installed() { # check_msi_installed LABEL PRODUCT_CODE VERSION
    local label=$1 product=$2 version=$3 entry
    [[ -z $(shortcuts) || $(shortcuts | wc -l) -ne 1 ]] && fail "$label: $(shortcuts | wc -l) Start-menu entries"
    [[ $(arp_entries) == 1 ]] || fail "$label: $(arp_entries) entries in Add/Remove Programs"
    entry=$("$wine" reg query "$uninstall_root\\$product" 2>/dev/null | tr -d '\r')
    for value in "DisplayName.*$title" "DisplayVersion.*$version" "Publisher.*Varnholt" "NoModify.*0x1"; do
        grep -q "$value" <<<"$entry" || fail "$label: the entry in Add/Remove Programs lacks $value"
    done
    # Add/Remove Programs shows a package's icon from its registration.
    cmp -s "$cross/art/icon.ico" "$c_drive/windows/Installer/$product/icon.ico" \
        && "$wine" reg query 'HKCR\Installer\Products' /s 2>/dev/null | tr -d '\r' | grep -qF "ProductIcon    REG_SZ    C:\windows\Installer\\$product\icon.ico" \
        || fail "$label: no icon for Add/Remove Programs"
}
check_msi_removed() { # check_msi_removed LABEL
    [[ -z $(shortcuts) ]] || fail "$1: the removal left $(shortcuts)"
    [[ $(arp_entries) == 0 ]] || fail "$1: the removal left the entry in Add/Remove Programs"
    ! "$wine" reg query 'HKCR\Installer\Products' /s 2>/dev/null | tr -d '\r' | grep -qF "ProductName    REG_SZ    $title" \
        || fail "$1: the removal left the product registered"
}

# A silent install: the setup's files, the same bytes.
msiexec "$shots/msi-install.log" /i "$(to_windows "$msi")" || fail "msiexec /i failed (log: $shots/msi-install.log)"
installed_sums >"$shots/msi-install.sha256"
diff "$shots/nsis-install.sha256" "$shots/msi-install.sha256" >"$shots/msi-install.diff" \
    || fail "the package installed other files than the setup: $shots/msi-install.diff"
diff -r "$folder" "$installed" >/dev/null || fail "the package left another folder than $folder"
check_msi_installed "msiexec /i" "$code" "$version"
echo "msiexec /i: $(wc -l <"$shots/msi-install.sha256") files, each with the SHA-256 of the setup's, Start-menu entry ($(shortcuts | sed "s|^$c_drive/||")), one entry in Add/Remove Programs with its icon"
# The setup refuses to install over the package, as the package refuses the setup.
refused=0
"$wine" "$setup" /S >>"$shots/install.log" 2>&1 || refused=$?
"$wineserver" -w
[[ $refused == 3 ]] || fail "the setup over the Windows Installer package ended with $refused, not its refusal (3)"
[[ ! -e $installed/Uninstall.exe ]] && diff -r "$folder" "$installed" >/dev/null \
    || fail "the refused setup changed the package's folder"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the refused setup left its registry entry"
check_msi_installed "the setup refused" "$code" "$version"
echo "the setup refuses to install over the Windows Installer package"

# The program from the installed folder, walked to the inquiry.
start_wine wine-msi
walk wine-msi 0 mapi
stop_program
diff <(tr -d '\r' <"$shots/linux.txt") <(tr -d '\r' <"$shots/wine-msi.txt") >"$shots/clipboard-msi.diff" \
    || fail "the clipboard text of the package's program differs from Linux's: $shots/clipboard-msi.diff"
check_mapi wine-msi linux >"$shots/wine-msi-mapi.txt"
echo "the package's program walked to the inquiry: the clipboard and the e-mail as the Linux program's"

msiexec "$shots/msi-remove.log" /x "$(to_windows "$msi")" || fail "msiexec /x failed (log: $shots/msi-remove.log)"
[[ ! -e $installed && ! -e ${installed%/*} ]] || fail "msiexec /x left $(find "${installed%/*}" | head -n 5 | tr '\n' ' ')"
check_msi_removed "msiexec /x"
echo "msiexec /x: the folder (and Varnholt's), the Start-menu entry and the entry in Add/Remove Programs removed"

# The administrator's settings.ini, dated back as a copy of an older file is, so that only the
# package's rule keeps it (Windows Installer keeps a file modified since its install anyway): put
# there before the install, then edited before an upgrade. A file of the user's own there stays.
mkdir -p "$installed"
printf '%s\r\n' "${edited/einkauf@/it@}" >"$settings_file"
touch -d 2001-01-01 "$settings_file"
msiexec "$shots/msi-install.log" /i "$(to_windows "$msi")" || fail "msiexec /i failed again"
[[ $(tr -d '\r' <"$settings_file") == "${edited/einkauf@/it@}" ]] || fail "the install overwrote the $kept there before it"
echo "msiexec /i over a $kept put there before: kept"
printf '%s\r\n' "$edited" >"$settings_file"
touch -d 2001-01-01 "$settings_file"
echo "the user's" >"$installed/notes.txt"
msiexec "$shots/msi-upgrade.log" /i "$(to_windows "$next_msi")" || fail "the upgrade to $next_version failed (log: $shots/msi-upgrade.log)"
[[ $(tr -d '\r' <"$settings_file") == "$edited" ]] || fail "the upgrade did not keep the edited $kept"
diff -r "$folder" "$installed" -x "$kept" -x notes.txt >/dev/null || fail "the upgrade left another folder than $folder"
check_msi_installed "upgrade" "$next_code" "$next_version"
! "$wine" reg query "$uninstall_root\\$code" >/dev/null 2>&1 || fail "the upgrade left $version registered"
echo "upgrade to $next_version: the edited $kept kept, every other file as shipped, $version gone, one entry in Add/Remove Programs"
msiexec "$shots/msi-remove.log" /x "$(to_windows "$next_msi")" || fail "msiexec /x of $next_version failed"
[[ $(cd "$installed" && find . -mindepth 1) == ./notes.txt ]] || fail "the removal left $(cd "$installed" && find . -mindepth 1 | head -n 5 | tr '\n' ' ')"
check_msi_removed "msiexec /x of $next_version"
rm -r "${installed%/*}"
echo "msiexec /x: everything it installed removed, $kept too; the user's own file left"
echo "the Windows Installer package under Wine: $((SECONDS - msi_started)) s"

# The screens of the walk at half their size, three a row, as the README shows them.
/usr/bin/montage "$shots/welcome.png" "$shots/advantages.png" "$shots/questions.png" "$shots/model.png" \
    "$shots/glass-questions.png" "$shots/inquiry.png" -resize 50% -tile 3x2 -geometry +3+3 -background white \
    "$shots/steps.png"

step "done in $((SECONDS - started)) s: $setup ($(du -h "$setup" | cut -f1)), $msi ($(du -h "$msi" | cut -f1)), $zip ($(du -h "$zip" | cut -f1)), screenshots in $shots"
