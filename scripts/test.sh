#!/usr/bin/env bash
# Installs what is missing, checks the format of the C++ files, builds
# everything and runs every test headless: the normal build (also under German
# and Japanese locales), the Python module under pytest, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run, the
# page in headless Chromium, a benchmark smoke run and the Debian package
# (built twice and compared, lintian, autopkgtest). Set VELMORA_FUZZ_SECONDS to
# fuzz longer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
fuzz_seconds=${VELMORA_FUZZ_SECONDS:-20}

echo "== Format of the C++ files"
bash scripts/check-format.sh

# Each build is a preset of CMakePresets.json, with its own build tree.
echo "== Build and test"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== The Python module under pytest"
# Built for the Python the tree was configured with (Debian's own, not the
# first on the PATH). pytest exits 5 when it collects no test, which fails
# this script like any other failure; a module that was not built fails it too.
python=$(sed -n 's/^Python_EXECUTABLE:FILEPATH=//p' build/CMakeCache.txt)
if ! compgen -G "build/python/velmora*.so" >/dev/null || [[ ! -f build/python/velmora.pyi ]]; then
    echo "the Python module was not built (it needs pybind11-dev and python3-dev)" >&2
    exit 1
fi
PYTHONPATH=build/python VELMORA_CALC=build/cli/velmora-calc MPLBACKEND=Agg \
    "$python" -m pytest -q -p no:cacheprovider python/tests

for locale in de_DE.UTF-8 ja_JP.UTF-8; do
    echo "== Tests under LC_ALL=$locale"
    # A locale that is not generated falls back to C without a word; that run would prove nothing.
    if [[ -n "$(LC_ALL=$locale locale 2>&1 >/dev/null)" ]]; then
        echo "locale $locale is not available" >&2
        exit 1
    fi
    LC_ALL=$locale ctest --preset dev -j "$jobs" | tail -n 3
done

# The powers are checked on a million random arguments each in the normal
# build; the sanitizers look at the same code on fewer.
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
VELMORA_POWER_CASES=20000 ctest --preset sanitize -j "$jobs"

echo "== Fuzzing for ${fuzz_seconds}s per target"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in number_reading catalogue; do
    work=$(mktemp -d)
    ./build-fuzz/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" -max_len=512 \
        -print_final_stats=0 "$work" "fuzz/corpus/$target" 2>&1 | tail -n 1
    rm -rf "$work"
done

echo "== The page: WebAssembly under Node, velmora.html in headless Chromium"
bash scripts/build-web.sh >/dev/null
# puppeteer-core and axe-core as package-lock.json pins them; the browser is the system's.
npm ci --no-audit --no-fund --loglevel=error
VELMORA_WEB_BUILD=build-web-cmake VELMORA_PAGE=build-web-cmake/web/velmora.html \
    node --test tests/web/*.test.mjs

if [[ -d build/bench ]]; then
    echo "== Benchmark smoke run"
    for bench in build/bench/*_bench; do
        [[ -x "$bench" ]] || continue
        # A benchmark that cannot time its case reports an error but still exits 0.
        if ! output=$("$bench" --benchmark_min_time=0.01 2>&1) || grep -q "ERROR OCCURRED" <<<"$output"; then
            echo "$output"
            exit 1
        fi
        echo "$(basename "$bench") ran"
    done
fi

echo "== The Debian package: two builds compared, lintian, autopkgtest"
# Also reruns the tests of build/ that need an outside tool, failing on a skip.
bash tests/packaging/check_debian_package.sh build "$jobs"

echo "== All tests passed"
