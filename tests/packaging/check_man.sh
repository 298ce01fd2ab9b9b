#!/usr/bin/env bash
# Formats a manual page as man does on a UTF-8 terminal and fails on any warning
# of groff (-ww: all of them), which man itself would hide from the reader.
set -euo pipefail
warnings=$(groff -k -T utf8 -ww -z -man "$1" 2>&1)
if [[ -n "$warnings" ]]; then
    echo "$warnings"
    exit 1
fi
