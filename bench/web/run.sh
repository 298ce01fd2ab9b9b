#!/usr/bin/env bash
# Loading the page against the floor page, in headless Chromium.
#
#   bench/web/run.sh [N]
#
# Builds velmora.html and its floor (the same window as static HTML, without
# the module) with scripts/build-web.sh, then opens each N times (default 21;
# fewer than 15 give a rough median, and it says so), alternating, every load in a fresh browser context, as a user
# opens the file from disk. Prints median, min and max of the time from the
# navigation to the first paint of the window, for both pages and their ratio;
# for Velmora also to the first result of the typical run, typed the moment
# the window takes input; and the size of both files. Not a test: nothing here
# fails on a time.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-21}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || ((runs < 1)); then
    echo "usage: $0 [N]   (N loads of each page, default 21)" >&2
    exit 2
fi
if ((runs < 15)); then
    echo "note: $runs loads of each page give a rough median; 15 or more give a steady one" >&2
fi
cd "$root"
bash scripts/build-web.sh >/dev/null
[[ -d node_modules/puppeteer-core ]] || npm ci --no-audit --no-fund --loglevel=error
node bench/web/page_load.mjs "$runs" build-web-cmake/web/velmora.html build-web-cmake/web/floor.html
