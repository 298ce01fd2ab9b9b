#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# the normal build (also under German and Japanese locales), the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzzing run,
# the page in headless Chromium, a benchmark smoke run and the Debian package
# (built twice and compared, lintian, autopkgtest). Set
# VELMORA_FUZZ_SECONDS to fuzz longer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
fuzz_seconds=${VELMORA_FUZZ_SECONDS:-20}

echo "== Build and test"
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

for locale in de_DE.UTF-8 ja_JP.UTF-8; do
    echo "== Tests under LC_ALL=$locale"
    # A locale that is not generated falls back to C without a word; that run would prove nothing.
    if [[ -n "$(LC_ALL=$locale locale 2>&1 >/dev/null)" ]]; then
        echo "locale $locale is not available" >&2
        exit 1
    fi
    LC_ALL=$locale ctest --test-dir build --output-on-failure -j "$jobs" | tail -n 3
done

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DVELMORA_BUILD_BENCH=OFF -DVELMORA_HARDENING=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer-leaks.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== Fuzzing for ${fuzz_seconds}s per target"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_WITH_GUI=OFF -DBUILD_TESTING=OFF -DVELMORA_BUILD_BENCH=OFF -DVELMORA_BUILD_FUZZ=ON \
    -DVELMORA_HARDENING=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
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
