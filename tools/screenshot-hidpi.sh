#!/bin/sh
# Photographs the main window after the typical run at the usual pixel density
# and at twice it (QT_SCALE_FACTOR=2), for comparing by eye: the text must be
# as sharp at scale 2 as at scale 1, and the layout the same, only twice as many
# pixels each way. Fails if the second picture is not exactly twice the first.
# Usage: tools/screenshot-hidpi.sh PATH/TO/velmora [OUTPUT-DIR]
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 PATH/TO/velmora [OUTPUT-DIR]" >&2
    exit 2
fi
program=$1
out=${2:-screenshots}
here=$(dirname "$0")
mkdir -p "$out"

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale sh "$here/screenshot.sh" "$program" "$out/main-window@${scale}x.png"
done

size() { identify -format '%w %h' "$1"; }
set -- $(size "$out/main-window@1x.png") $(size "$out/main-window@2x.png")
echo "scale 1: $1 x $2 pixels, scale 2: $3 x $4 pixels"
if [ "$3" -ne $(($1 * 2)) ] || [ "$4" -ne $(($2 * 2)) ]; then
    echo "the window at scale 2 is not twice its size at scale 1" >&2
    exit 1
fi
