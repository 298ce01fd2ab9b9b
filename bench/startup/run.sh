#!/usr/bin/env bash
# Start-up of Velmora against the floor window, side by side on a private Xvfb.
#
#   bench/startup/run.sh [--instructions] [N] [PROGRAM]
#
# Builds the floor window, the launcher and (unless PROGRAM is given) Velmora in
# Release in build-startup/, starts its own Xvfb without a window manager, gives
# each program one warm-up launch and then N launches each (default 15),
# alternating which goes first. Each launch is timed from the spawn to the first
# map of the top-level window; RSS and PSS are read once the window is up.
# Prints median, min and max for both and the ratios PROGRAM / floor.
#
# With --instructions, each program instead starts N times (default 3) under
# callgrind, and the script prints the median of the instructions each executed
# until its window mapped: slow, but within half a percent from run to run,
# where times on a busy machine are not.
#
# PROGRAM may be a path to any program that opens one window, or "floor" to
# measure the floor against itself (the noise level of this machine).
set -euo pipefail

mode=times
if [[ "${1:-}" == "--instructions" ]]; then
    mode=instructions
    shift
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
default_runs=15
[[ "$mode" == instructions ]] && default_runs=3
runs=${1:-$default_runs}
program=${2:-}
build="$root/build-startup"

if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [--instructions] [N] [PROGRAM|floor]" >&2
    exit 2
fi

targets=(floor_window map_timer)
if [[ -z "$program" ]]; then
    if [[ ! -f "$root/app/CMakeLists.txt" ]]; then
        echo "Velmora cannot be built here yet (there is no app/)." >&2
        echo "Give a program to measure, or \"floor\" to measure the floor against itself:" >&2
        echo "    $0 $runs floor" >&2
        exit 1
    fi
    targets+=(velmora)
fi

echo "== Building in $build (Release)"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVELMORA_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

floor="$build/bench/startup/floor_window"
timer="$build/bench/startup/map_timer"
case "$program" in
    "") program="$build/app/velmora" ;;
    floor) program="$floor" ;;
esac
if [[ ! -x "$program" ]]; then
    echo "There is no program to measure at $program." >&2
    exit 1
fi

source "$root/bench/startup/private_xvfb.sh"

# launch NAME COMMAND...: one timed start; its figures go to the end of file NAME.
launch() {
    local name=$1
    shift
    in_private_xvfb "$timer" --timeout-s 120 "$@" >>"$work/$name" 2>>"$work/programs.log" || {
        echo "The launch of $* failed:" >&2
        tail -n 5 "$work/programs.log" >&2
        exit 1
    }
}

describe() {
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores," \
        "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), Xvfb :$display"
    echo "floor:   $floor"
    echo "program: $program"
}

# alternate STEP: runs STEP NAME BINARY for the floor and the program, $runs
# times each, swapping which goes first, so that neither always starts on
# caches the other has warmed.
alternate() {
    for ((i = 1; i <= runs; i++)); do
        if ((i % 2)); then
            "$1" floor "$floor"
            "$1" program "$program"
        else
            "$1" program "$program"
            "$1" floor "$floor"
        fi
    done
}

# stats FILE COLUMN: median, min and max of one column.
stats() {
    sort -g -k "$2,$2" "$1" | awk -v c="$2" '
        { v[NR] = $c }
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print m, v[1], v[NR]
        }'
}

if [[ "$mode" == instructions ]]; then
    echo "== Instructions until the window maps, under callgrind, $runs launches each"
    # count NAME BINARY: one launch under callgrind; its total goes to NAME.instructions.
    count() {
        # %p: a program that forks (Qt may, to look for a session bus) leaves
        # one profile per process; the one that counts is the spawned one's.
        launch "$1" --settle-ms 0 valgrind --tool=callgrind \
            --callgrind-out-file="$work/callgrind.%p" "$2"
        local pid
        read -r _ _ _ pid < <(tail -n 1 "$work/$1")
        sed -n 's/^totals: //p' "$work/callgrind.$pid" >>"$work/$1.instructions"
        rm -f "$work"/callgrind.*
    }
    alternate count
    describe
    read -r fm fmin fmax <<<"$(stats "$work/floor.instructions" 1)"
    read -r pm pmin pmax <<<"$(stats "$work/program.instructions" 1)"
    awk -v fm="$fm" -v fmin="$fmin" -v fmax="$fmax" -v pm="$pm" -v pmin="$pmin" -v pmax="$pmax" '
        BEGIN {
            printf "\ninstructions (M): floor %.1f (%.1f-%.1f), program %.1f (%.1f-%.1f), ratio %.3f\n",
                fm / 1e6, fmin / 1e6, fmax / 1e6, pm / 1e6, pmin / 1e6, pmax / 1e6, pm / fm
        }'
    exit 0
fi

echo "== One warm-up and $runs launches each"
launch warmup "$floor"
launch warmup "$program"
alternate launch

describe
printf '\n%-16s %12s %8s %8s %12s %8s %8s %8s %6s\n' "" "floor med" "min" "max" \
    "program med" "min" "max" "ratio" "limit"
for row in "map time (ms):1:1.10" "RSS (MiB):2:1.05" "PSS (MiB):3:1.05"; do
    IFS=: read -r title column limit <<<"$row"
    read -r fm fmin fmax <<<"$(stats "$work/floor" "$column")"
    read -r pm pmin pmax <<<"$(stats "$work/program" "$column")"
    awk -v t="$title" -v c="$column" -v l="$limit" \
        -v fm="$fm" -v fmin="$fmin" -v fmax="$fmax" -v pm="$pm" -v pmin="$pmin" -v pmax="$pmax" '
        BEGIN {
            s = c == 1 ? 1 : 1024  # memory is read in KiB
            r = pm / fm
            printf "%-16s %12.1f %8.1f %8.1f %12.1f %8.1f %8.1f %8.3f %6s %s\n", t,
                fm / s, fmin / s, fmax / s, pm / s, pmin / s, pmax / s, r, l,
                r <= l ? "" : "over the limit"
        }'
done
