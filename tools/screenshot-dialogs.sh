#!/usr/bin/env bash
# Photographs the three help windows and the About window under a private Xvfb
# display, each also under a dark colour scheme (NAME-dark.png, with the main
# window as frm1-dark.png), and writes the program icon at a few sizes, for
# looking at by eye.
# Usage: tools/screenshot-dialogs.sh [build-dir] [output-dir]
set -euo pipefail
build=${1:-build}
out=${2:-${build}/screenshots}
preview=$(realpath -m "${build}/tests/dialogs/dialogs_preview")
[ -x "$preview" ] || { echo "build first: $preview is missing" >&2; exit 1; }
mkdir -p "$out"

# Xvfb picks a display no other server holds and writes its number once it
# accepts clients.
scratch=$(mktemp -d)
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
read -r number <"$scratch/display" || { echo "Xvfb did not start" >&2; exit 1; }
display=:$number

export DISPLAY=$display QT_QPA_PLATFORM=xcb
shoot() {
    local name=$1
    shift
    "$preview" "$@" &
    local shown=$!
    sleep 1.5
    import -display "$display" -window root "$out/$name.png"
    kill "$shown" 2>/dev/null || true
    wait "$shown" 2>/dev/null || true
}
for window in frm2 frm3 frm4 frm5; do
    shoot "$window" "$window"
    shoot "$window-dark" --dark "$window"
done
shoot frm1-dark --dark frm1
(cd "$out" && QT_QPA_PLATFORM=offscreen "$preview" icon)
echo "screenshots in $out"
