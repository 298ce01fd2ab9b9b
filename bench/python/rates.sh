#!/usr/bin/env bash
# Rows per second (or, with --instructions, instructions per row) of the Python
# module's solve_many against velmora-calc --batch and numpy, on one core:
#
#   bench/python/rates.sh [--instructions] [ROWS] [RUNS]
#
# Builds velmora-calc and the module in Release in build-release/, and runs
# bench/python/rates.py pinned to one core (VELMORA_BENCH_CPU, by default the
# last), with Debian's own Python, for which the module is built.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
mode=()
if [[ "${1:-}" == "--instructions" ]]; then
    mode=(--instructions)
    shift
fi
rows=()
[[ -n "${1:-}" ]] && rows=(--rows "$1")
runs=${2:-5}
cpu=${VELMORA_BENCH_CPU:-$(($(nproc --all) - 1))}

cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake --build "$root/build-release" --target velmora-calc velmora_python >"$log" || { cat "$log"; exit 1; }
python=$(sed -n 's/^Python_EXECUTABLE:FILEPATH=//p' "$root/build-release/CMakeCache.txt")
PYTHONPATH=$root/build-release/python taskset -c "$cpu" "$python" "$root/bench/python/rates.py" \
    "${mode[@]}" "${rows[@]}" --runs "$runs" --calc "$root/build-release/cli/velmora-calc"
