#!/usr/bin/env bash
# One launch of the floor window through map_timer on a private Xvfb: the
# launcher must see the window map and read the program's memory.
#   smoke.sh MAP_TIMER FLOOR_WINDOW
set -euo pipefail
timer=$1
floor=$2
if ! command -v Xvfb >/dev/null; then
    echo "skipped: Xvfb is not installed (package xvfb)" >&2
    exit 77
fi
source "$(dirname "$0")/private_xvfb.sh"

figures=$(in_private_xvfb "$timer" --settle-ms 0 --timeout-s 20 "$floor" 2>/dev/null)
read -r ms rss pss _ <<<"$figures"
echo "map ${ms} ms, RSS ${rss} KiB, PSS ${pss} KiB"
awk -v ms="$ms" -v rss="$rss" -v pss="$pss" 'BEGIN { exit !(ms > 0 && rss > 0 && pss > 0) }'

# A program that never maps a window is reported as a failure, not as a time.
if in_private_xvfb "$timer" --timeout-s 5 true >/dev/null 2>&1; then
    echo "map_timer reported a time for a program without a window" >&2
    exit 1
fi
