#!/usr/bin/env bash
# Rows per second of velmora-calc on a batch, from reading the file to the last
# line written, on one core.
#
#   bench/cli/batch_rate.sh [--instructions] [LINES] [RUNS] [PROGRAM]
#
# Builds velmora-calc in Release in build-release/ (unless PROGRAM is given),
# writes two batches of LINES lines (default 1,000,000) with varied designs:
#
#   direct:       p, t, Dm, h, N, δ and E given, P and σ found (code 12);
#   formula pair: P, σ, Dm and E given, the grouped terms of p, t, h, N, δ
#                 (code 34678), the longest lines the panel shows.
#
# and runs the program RUNS times on each (default 5), pinned to one core
# (VELMORA_BENCH_CPU, by default the last, which takes fewer interrupts than
# the first), writing CSV to a file beside the batch. Prints the median and
# best rows per second by the clock, and the median by the processor time the
# program used, which other programs on a shared machine disturb less (they
# still share its caches), and beside them the rate of a mawk one-liner that
# reads the same file and writes a line with a product of three cells for each
# line, timed the same way in the same run, with the machine's load average at
# the start (rates on a shared machine swing by half; the mawk rate says how
# much). With --instructions each batch (of LINES lines, default 20,000) is
# run once under callgrind and the instructions per row are printed instead,
# which vary by far less.
set -euo pipefail

mode=times
if [[ "${1:-}" == "--instructions" ]]; then
    mode=instructions
    shift
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
default_lines=1000000
[[ "$mode" == instructions ]] && default_lines=20000
lines=${1:-$default_lines}
runs=${2:-5}
program=${3:-}
cpu=${VELMORA_BENCH_CPU:-$(($(nproc --all) - 1))}

if ! [[ "$lines" =~ ^[1-9][0-9]*$ && "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [--instructions] [LINES] [RUNS] [PROGRAM]" >&2
    exit 2
fi
if [[ -z "$program" ]]; then
    cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$root/build-release" --target velmora-calc >/dev/null
    program=$root/build-release/cli/velmora-calc
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The same designs every time: awk's generator from a fixed seed.
awk -v n="$lines" 'BEGIN {
    srand(1)
    print "p,t,Dm,h,N,delta,E,E_unit"
    for (i = 0; i < n; i++)
        printf "%d,%.2f,%d,%d,%d,%d,%d,N/mm^2\n", 5 + int(rand() * 11), 0.1 + int(rand() * 41) / 100,
            20 + int(rand() * 61), 3 + int(rand() * 7), 5 + int(rand() * 11), 1 + int(rand() * 9),
            190000 + int(rand() * 21) * 1000
}' >"$scratch/direct.csv"
awk -v n="$lines" 'BEGIN {
    srand(2)
    print "P,P_unit,sigma,sigma_unit,Dm,E,E_unit"
    for (i = 0; i < n; i++)
        printf "%.1f,N,%.3f,N/mm^2,%d,%d,N/mm^2\n", 100 + int(rand() * 9000) / 10,
            100 + int(rand() * 500000) / 1000, 20 + int(rand() * 61), 190000 + int(rand() * 21) * 1000
}' >"$scratch/formula_pair.csv"

# The median of RUNS rows-per-second figures of a command (the rest of the line).
median_rate() {
    local command=("$@") rates=() times real user system wall_ms
    for ((run = 0; run < runs; run++)); do
        times=$({ TIMEFORMAT='%3R %3U %3S'; time taskset -c "$cpu" "${command[@]}" >/dev/null; } 2>&1)
        read -r real user system <<<"$times"
        wall_ms=$(awk -v t="$real" 'BEGIN { printf "%d", t * 1000 }')
        rates+=($((lines * 1000 / (wall_ms > 0 ? wall_ms : 1))))
    done
    printf '%s\n' "${rates[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}

[[ "$mode" == times ]] && echo "load average at the start:$(uptime | sed 's/.*load average://')"
for batch in direct formula_pair; do
    input=$scratch/$batch.csv
    output=$scratch/$batch.out.csv
    if [[ "$mode" == instructions ]]; then
        valgrind --tool=callgrind --callgrind-out-file="$scratch/callgrind.out" \
            "$program" --batch "$input" >"$output" 2>/dev/null
        total=$(callgrind_annotate "$scratch/callgrind.out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
        echo "$batch: $((total / lines)) instructions per row ($lines rows)"
        continue
    fi
    rates=()
    cpu_rates=()
    for ((run = 0; run < runs; run++)); do
        # Wall time and the processor time the program itself used, in ms.
        times=$({ TIMEFORMAT='%3R %3U %3S'; time taskset -c "$cpu" "$program" --batch "$input" \
            >"$output"; } 2>&1)
        read -r real user system <<<"$times"
        written=$(($(wc -l <"$output") - 1))
        if [[ "$written" -ne "$lines" ]]; then
            echo "$batch: $written lines written for $lines read" >&2
            exit 1
        fi
        wall_ms=$(awk -v t="$real" 'BEGIN { printf "%d", t * 1000 }')
        cpu_ms=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%d", (u + s) * 1000 }')
        rates+=($((lines * 1000 / (wall_ms > 0 ? wall_ms : 1))))
        cpu_rates+=($((lines * 1000 / (cpu_ms > 0 ? cpu_ms : 1))))
    done
    sorted=($(printf '%s\n' "${rates[@]}" | sort -n))
    cpu_sorted=($(printf '%s\n' "${cpu_rates[@]}" | sort -n))
    echo "$batch: median $((sorted[runs / 2])) rows/s, best ${sorted[runs - 1]} rows/s;" \
        "by processor time median $((cpu_sorted[runs / 2])) rows/s ($lines rows, $runs runs, CPU $cpu)"
    if command -v mawk >/dev/null; then
        echo "$batch: mawk one-liner over the same file, median" \
            "$(median_rate mawk -F, 'NR > 1 { print NR "," $0 "," $1 * $2 * $3 }' "$input") rows/s"
    fi
done
