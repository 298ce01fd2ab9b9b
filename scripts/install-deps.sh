#!/usr/bin/env bash
# Installs what building, running and testing Velmora needs on Debian 12 or a
# recent Ubuntu, and only what is missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-vlgothic fonts-ipafont-gothic qt6-translations-l10n
    locales
    xvfb xdotool x11-utils imagemagick libx11-dev libxcb1-dev
    clang libclang-rt-14-dev valgrind
    # The exact reference the powers are tested against (tests only).
    libmpfr-dev
    # The format check of the C++ files: Debian 12's clang-format is version 14.
    clang-format
    desktop-file-utils appstream dpkg-dev file
    # The Debian package's checks: manual pages, lintian, hardening-check.
    groff-base lintian devscripts
    # The Python module, its tests and its examples, for Debian's own Python.
    python3-dev pybind11-dev python3-pytest python3-numpy python3-pandas python3-matplotlib
    python3-dask
    # The Debian package: its build, and its own tests under autopkgtest, which
    # installs it on this machine (apt-ftparchive) and opens the window (xvfb-run).
    debhelper fakeroot autopkgtest apt-utils xauth
    # The Python module's package: dh_python3 and its sequence.
    dh-python
    # The page: Emscripten, the font it embeds a subset of and the tools that
    # cut it, and the browser its tests run in (with DejaVu for the test of a
    # computer without Japanese fonts).
    emscripten python3-fonttools python3-brotli chromium fonts-dejavu-core
    # The trial of drags and a screen reader on the real window (tools/trial).
    dbus-daemon at-spi2-core python3-pyatspi
    # velmora-calc's output read and written back by pandas (a test), and the
    # awk that its batch rates are set beside (bench/cli).
    python3-pandas mawk
)
# Commands that may come from elsewhere than Debian's packages (a newer Node
# brings its own npm); the package is installed only when the command is missing.
commands=(node:nodejs npm:npm)
# The test command also builds with sanitizers and fuzzes; a plain run does not need those.
if [[ "${1:-}" == "--runtime-only" ]]; then
    packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev qt6-svg-dev libqt6svg6 fonts-vlgothic fonts-ipafont-gothic qt6-translations-l10n)
    commands=()
fi
# The page alone: Emscripten and the Node that runs it.
if [[ "${1:-}" == "--web" ]]; then
    packages=(cmake ninja-build emscripten fonts-vlgothic python3-fonttools python3-brotli)
    commands=(node:nodejs)
fi

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

for entry in "${commands[@]}"; do
    if ! command -v "${entry%%:*}" >/dev/null 2>&1; then
        missing+=("${entry#*:}")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that numbers read and print the same under German and Japanese locales.
if [[ -z "${1:-}" ]]; then
    for locale in de_DE ja_JP; do
        if ! locale -a 2>/dev/null | grep -qi "^${locale}\.utf-\?8$"; then
            as_root localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
        fi
    done
fi
