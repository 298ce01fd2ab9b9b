"""Rows per second of velmora.solve_many against velmora-calc --batch and a
pure numpy evaluation of the two relations, on the same rows in one run.

    rates.py [--instructions] [--rows N] [--runs R] --calc VELMORA_CALC

Two batches of varied designs, as bench/cli/batch_rate.sh uses:
  direct:       p, t, Dm, h, N, δ and E given, P and σ found (code 12);
  formula pair: P, σ, Dm and E given, the grouped terms of the two relations
                (code 34678).
velmora-calc reads its CSV file and writes CSV; solve_many takes the same rows
as a DataFrame and returns one; numpy evaluates the relations' formulas on the
columns and applies none of the window's rules (no reading of texts, no units,
no digits, no checks). With --instructions each method runs under callgrind
twice, on ROWS and on 2*ROWS rows, and the difference per row is printed: it
leaves out start-up and imports (and, for the Python methods, the making of
the rows) and varies far less than a rate on a shared machine.
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np
import pandas as pd

UNITS = {"P": "N", "sigma": "N/mm^2", "E": "N/mm^2"}


def batches(rows):
    rng = np.random.default_rng(1)
    direct = pd.DataFrame({
        "p": rng.integers(5, 16, rows), "t": np.round(0.1 + rng.integers(0, 41, rows) / 100, 2),
        "Dm": rng.integers(20, 81, rows), "h": rng.integers(3, 10, rows),
        "N": rng.integers(5, 16, rows), "delta": rng.integers(1, 10, rows),
        "E": rng.integers(190, 211, rows) * 1000})
    pair = pd.DataFrame({
        "P": np.round(100 + rng.integers(0, 9000, rows) / 10, 1),
        "sigma": np.round(100 + rng.integers(0, 500000, rows) / 1000, 3),
        "Dm": rng.integers(20, 81, rows), "E": rng.integers(190, 211, rows) * 1000})
    return {"direct": direct, "formula pair": pair}


def relations(frame):
    """The load and stress relations on the columns, in N and mm."""
    if "P" in frame:  # the grouped terms each relation fixes
        return 3 * frame.P.to_numpy() / (2 * frame.E.to_numpy() * frame.Dm.to_numpy()), \
            8 * frame.sigma.to_numpy() / (3 * frame.E.to_numpy())
    p, t, dm, h, n, delta, e = (frame[c].to_numpy(dtype=float) for c in ("p", "t", "Dm", "h", "N", "delta", "E"))
    root = np.sqrt(p / 2)
    load = 2 * e * dm * t**3 * delta / (3 * root * h**2.5 * n)
    stress = 3 * e * t * delta / (8 * root * h**1.5 * n)
    return load, stress


def with_units(frame):
    """The batch as velmora-calc reads it: each P, σ and E with its unit column."""
    out = frame.copy()
    for name, unit in UNITS.items():
        if name in out:
            out.insert(out.columns.get_loc(name) + 1, f"{name}_unit", unit)
    return out


def timed(run, runs):
    seconds = []
    for _ in range(runs):
        started = time.perf_counter()
        run()
        seconds.append(time.perf_counter() - started)
    return statistics.median(seconds)


def rates(arguments):
    import velmora

    scratch = pathlib.Path(tempfile.mkdtemp())
    for name, frame in batches(arguments.rows).items():
        path = scratch / "batch.csv"
        with_units(frame).to_csv(path, index=False)
        with open(scratch / "out.csv", "wb") as out:
            calc = timed(lambda: subprocess.run([arguments.calc, "--batch", str(path)], stdout=out,
                                                check=True), arguments.runs)
        many = timed(lambda: velmora.solve_many(frame, units=UNITS), arguments.runs)
        numpy = timed(lambda: relations(frame), arguments.runs)
        rows = arguments.rows
        print(f"{name}: velmora-calc --batch {rows / calc:,.0f} rows/s, "
              f"solve_many {rows / many:,.0f} rows/s, numpy {rows / numpy:,.0f} rows/s "
              f"({rows} rows, median of {arguments.runs})")


def instructions(arguments):
    """Instructions per row of each method, from callgrind runs on two sizes."""
    here = pathlib.Path(__file__).resolve()
    scratch = pathlib.Path(tempfile.mkdtemp())

    def counted(command):
        out = scratch / "callgrind.out"
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *command],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        totals = subprocess.run(["callgrind_annotate", str(out)], capture_output=True, text=True).stdout
        line = next(l for l in totals.splitlines() if "PROGRAM TOTALS" in l)
        return int(line.split()[0].replace(",", ""))

    for name in batches(1):
        per_row = {}
        for method in ("velmora-calc", "making the rows", "solve_many", "numpy"):
            counts = []
            for rows in (arguments.rows, 2 * arguments.rows):
                if method == "velmora-calc":
                    path = scratch / "batch.csv"
                    with_units(batches(rows)[name]).to_csv(path, index=False)
                    counts.append(counted([arguments.calc, "--batch", str(path)]))
                else:
                    counts.append(counted([sys.executable, str(here), "--one", method, "--batch", name,
                                           "--rows", str(rows)]))
            per_row[method] = (counts[1] - counts[0]) / arguments.rows
        # The Python methods make their rows in the same process: that is not theirs.
        making = per_row.pop("making the rows")
        for method in ("solve_many", "numpy"):
            per_row[method] -= making
        print(f"{name}: " + ", ".join(f"{m} {n:,.0f}" for m, n in per_row.items()) +
              f" instructions per row ({arguments.rows} rows)")


def one(arguments):
    frame = batches(arguments.rows)[arguments.batch]
    if arguments.one == "making the rows":
        return
    if arguments.one == "solve_many":
        import velmora

        velmora.solve_many(frame, units=UNITS)
    else:
        relations(frame)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--instructions", action="store_true")
    parser.add_argument("--rows", type=int)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--calc", default=os.environ.get("VELMORA_CALC"))
    parser.add_argument("--one", help=argparse.SUPPRESS)
    parser.add_argument("--batch", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if arguments.one:
        return one(arguments)
    arguments.rows = arguments.rows or (20_000 if arguments.instructions else 1_000_000)
    (instructions if arguments.instructions else rates)(arguments)


if __name__ == "__main__":
    main()
