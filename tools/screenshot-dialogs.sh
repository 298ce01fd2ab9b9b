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

scratch=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private_xvfb.sh"
start_private_xvfb 1024x768x24 "$scratch" || exit 1
display=:$display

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
