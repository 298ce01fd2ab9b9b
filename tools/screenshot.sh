#!/bin/sh
# Takes a screenshot of the main window after the typical run: p = 10, t = 0.3,
# Dm = 50, h = 6, N = 10, δ = 5, E = 200000 N/mm^2 typed by real key presses,
# then Enter. Usage: tools/screenshot.sh PATH/TO/velmora OUTPUT.png
# QT_SCALE_FACTOR=2 in the environment shows it as on a high-density screen.
# Needs Xvfb, xdotool and import (imagemagick).
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 PATH/TO/velmora OUTPUT.png" >&2
    exit 2
fi
program=$1
output=$2

xvfb_pid=
program_pid=
scratch=$(mktemp -d)
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

# Room for the window at twice its size and more; only the window is photographed.
. "$(dirname "$0")/private_xvfb.sh"
start_private_xvfb 2560x2048x24 "$scratch" || exit 1
export DISPLAY=":${display}"

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$program_pid" --name "Velmora")
sleep 1
# No window manager runs here: give the window the keyboard directly.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 5 5

# The focus starts in the pitch box; Tab walks down the input boxes.
for value in 10 0.3 50 6 10 5 200000; do
    xdotool type --delay 40 "$value"
    xdotool key Tab
done
xdotool key Return
sleep 1
import -window "$window" "$output"
echo "saved $output"
