#!/usr/bin/env bash
# One launch of the floor window through map_timer on a private Xvfb: the
# launcher must see the window map and read the program's memory.
#   smoke.sh MAP_TIMER FLOOR_WINDOW
set -euo pipefail
timer=$1
floor=$2

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
read -r -t 20 display <"$work/display"

mkdir -m 700 "$work/runtime"
figures=$(DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    "$timer" --settle-ms 0 --timeout-s 20 "$floor")
read -r ms rss pss <<<"$figures"
echo "map ${ms} ms, RSS ${rss} KiB, PSS ${pss} KiB"
awk -v ms="$ms" -v rss="$rss" -v pss="$pss" 'BEGIN { exit !(ms > 0 && rss > 0 && pss > 0) }'

# A program that never maps a window is reported as a failure, not as a time.
if DISPLAY=":$display" "$timer" --timeout-s 5 true >/dev/null 2>&1; then
    echo "map_timer reported a time for a program without a window" >&2
    exit 1
fi
