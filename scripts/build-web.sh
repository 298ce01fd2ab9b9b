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

build=build-web-cmake
# (emcmake says on stderr what it runs; only a real complaint is let through.)
# The file's size is what a page's start waits on: optimised for size, across
# the libraries too. The hardening of a native program (stack protector, RELRO)
# has no meaning in WebAssembly, whose code and stack memory a page cannot reach.
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -flto -DNDEBUG" "-DCMAKE_EXE_LINKER_FLAGS_RELEASE=-Oz -flto" \
    -DVELMORA_WITH_GUI=OFF -DVELMORA_WEB=ON -DBUILD_TESTING=OFF -DVELMORA_BUILD_BENCH=OFF \
    -DVELMORA_HARDENING=OFF \
    >/dev/null 2> >(grep -v '^configure: ' >&2)
# Quiet when it works; the compiler's words when it does not.
if ! log=$(cmake --build "$build" -j "$(nproc)" 2>&1); then
    echo "$log" >&2
    exit 1
fi

mkdir -p "$outdir"
cp "$build/web/velmora.html" "$outdir/velmora.html"
echo "$outdir/velmora.html"
