#!/bin/sh
# Tries the real window as another program would: drags from a small source
# program (tools/trial/drag_source.cpp, built here for the trial only) onto an
# input box and a help text, and a screen reader writing a megabyte into the
# help texts through AT-SPI. Prints what each try showed and exits non-zero if
# one went wrong. Usage: tools/trial/try-drops-and-reader.sh PATH/TO/velmora [SHOT.png]
# With SHOT.png, the screen is photographed after a megabyte was refused in the
# formula help. Needs Xvfb, xdotool, dbus-run-session, at-spi2-core,
# python3-pyatspi, imagemagick and the Qt development files (pkg-config Qt6Widgets).
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 PATH/TO/velmora [SHOT.png]" >&2
    exit 2
fi
program=$(realpath "$1")
shot=${2:+$(realpath -m "$2")}
here=$(dirname "$(realpath "$0")")

xvfb_pid=
scratch=$(mktemp -d)
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

# shellcheck disable=SC2046  # pkg-config prints several flags
g++ -std=c++20 -fPIC $(pkg-config --cflags Qt6Widgets) "$here/drag_source.cpp" \
    -o "$scratch/drag_source" $(pkg-config --libs Qt6Widgets)

. "$here/../private_xvfb.sh"
start_private_xvfb 1600x1000x24 "$scratch" || exit 1
export DISPLAY=":${display}"

# A session bus of the trial's own, which the accessibility bus starts on.
# Debian's own Python, which the python3-pyatspi package installs into.
dbus-run-session -- /usr/bin/python3 "$here/drops_and_reader.py" "$program" "$scratch/drag_source" \
    ${shot:+"$shot"}
