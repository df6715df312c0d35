#!/usr/bin/env bash
# Installs the Debian packages the given purpose needs ("run", "test" or "windows"), skipping those
# present.
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
              fonts-dejavu-core fonts-liberation2 xdg-utils qt6-wayland)
# The X server is asked whether a clipboard manager keeps the clipboard after the program ends,
# and to send a held key as presses alone.
run_packages+=(libxcb1-dev libxcb-xkb-dev)
# Qt's own catalogues for its dialogs in the user's language, shipped in translations/.
run_packages+=(qt6-translations-l10n)
# The distribution's hardening flags (dpkg-buildflags) and the Debian package's dependencies.
run_packages+=(dpkg-dev)
# zlib, which inflates the pictures at twice the size (Qt uses the system's too).
run_packages+=(zlib1g-dev)
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils xclip imagemagick poppler-utils
               python3 python3-pyatspi dbus-daemon dbus-x11 at-spi2-core clang libclang-rt-14-dev)
# The key latency figure injects keys and watches the window's pixels through X.
test_packages+=(libxcb-damage0-dev libxcb-xtest0-dev)
# The Wayland walk and the checks of the desktop files and the Debian package.
test_packages+=(weston wl-clipboard appstream desktop-file-utils lintian)
# The screen reader listening to the wizard, and a window manager for it to follow the focus.
test_packages+=(orca openbox)

# The Windows build (scripts/windows.sh): MinGW-w64 cross compilers through the compiler cache,
# NSIS, Wine with Wine's own fonts, Qt's translations for the folder, dpkg-source for Qt's source
# package, a display with X input for Wine, the locales the installer's languages are tried in,
# and poppler to read the printout back; wixl and msitools for the Windows Installer package.
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools ccache nsis wine64 fonts-wine qt6-translations-l10n
                  dpkg-dev xvfb xauth xdotool x11-utils xclip imagemagick locales poppler-utils wixl msitools)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    test) wanted+=("${test_packages[@]}") ;;
    windows) wanted+=("${windows_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
