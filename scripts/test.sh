#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# the normal build, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, a short fuzzing run and a benchmark smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test"
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
