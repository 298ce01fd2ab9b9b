#!/usr/bin/env bash
# Builds Velmora in the browser: installs what is missing, compiles the core
# and the window model to WebAssembly with Debian's Emscripten and writes one
# self-contained page, OUTDIR/velmora.html (default build-web/). Prints its path.
# The page can be copied to any computer and opened there from disk.
set -euo pipefail

outdir=$(realpath -m "${1:-build-web}")
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --web

# Emscripten's JavaScript optimiser needs acorn, which Debian installs among its
# own Node modules; a Node from elsewhere does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's package brings Emscripten's system libraries built, in a cache that
# is read-only for anyone but root; should a library be missing from it, the
# build stops rather than write there. VELMORA_EM_CACHE names a writable cache
# to build them in instead (the first build then takes minutes longer).
if [[ -n "${VELMORA_EM_CACHE:-}" ]]; then
    export EM_CACHE=$VELMORA_EM_CACHE EM_FROZEN_CACHE=
fi

# The preset "web" of CMakePresets.json, in build-web-cmake/; emcmake gives it
# Emscripten's toolchain. (emcmake says on stderr what it runs; only a real
# complaint is let through.) The file's size is what a page's start waits on:
# the preset optimises for size, across the libraries too. The hardening of a
# native program (stack protector, RELRO) has no meaning in WebAssembly, whose
# code and stack memory a page cannot reach: the preset turns it off.
build=build-web-cmake
emcmake cmake --preset web >/dev/null 2> >(grep -v '^configure: ' >&2)
# Quiet when it works; the compiler's words when it does not.
if ! log=$(cmake --build --preset web -j "$(nproc)" 2>&1); then
    echo "$log" >&2
    exit 1
fi

mkdir -p "$outdir"
cp "$build/web/velmora.html" "$outdir/velmora.html"
echo "$outdir/velmora.html"
