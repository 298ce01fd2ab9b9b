"""A design study larger than one call: velmora.solve_many over the partitions
of a Dask DataFrame.

The same code runs on the local scheduler (threads on this machine: the module
calculates without the GIL, so the partitions run side by side) and on a
cluster (give the address of a dask.distributed scheduler):

    PYTHONPATH=build/python /usr/bin/python3 examples/dask_partitions.py [ROWS] [SCHEDULER]
"""

import os
import sys
import time

import dask
import dask.dataframe as dd
import numpy as np
import pandas as pd

import velmora

UNITS = {"E": "N/mm^2", "P": "N", "sigma": "N/mm^2"}


def designs(rows, seed=1):
    """Varied designs: p, t, Dm, h, N, δ and E given, P and σ to find."""
    rng = np.random.default_rng(seed)
    return pd.DataFrame({
        "design": np.arange(rows),
        "p": rng.integers(5, 16, rows),
        "t": np.round(0.1 + rng.integers(0, 41, rows) / 100, 2),
        "Dm": rng.integers(20, 81, rows),
        "h": rng.integers(3, 10, rows),
        "N": rng.integers(5, 16, rows),
        "delta": rng.integers(1, 10, rows),
        "E": rng.integers(190, 211, rows) * 1000,
    })


def study(frame, partitions):
    cases = dd.from_pandas(frame, npartitions=partitions)
    # The columns of the result, from no rows: every partition gives the same.
    meta = velmora.solve_many(frame.iloc[:0], units=UNITS)
    return cases.map_partitions(velmora.solve_many, units=UNITS, meta=meta)


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 2_000_000
    scheduler = sys.argv[2] if len(sys.argv) > 2 else "threads"
    workers = os.cpu_count() or 1
    frame = designs(rows)
    if scheduler not in ("threads", "processes", "synchronous"):
        from dask.distributed import Client

        client = Client(scheduler)
        workers = sum(client.nthreads().values())
        scheduler = client
    started = time.perf_counter()
    one = velmora.solve_many(frame, units=UNITS)
    one_core = rows / (time.perf_counter() - started)
    started = time.perf_counter()
    results = study(frame, partitions=workers).compute(scheduler=scheduler)
    spread = rows / (time.perf_counter() - started)
    if not results.reset_index(drop=True).equals(one):
        raise SystemExit("the partitions' results differ from one call's")
    failed = int((results.error != "").sum())
    print(f"{rows} designs, {failed} without a value; largest load {results['P@P'].max():.1f} N")
    print(f"one call on one core: {one_core:,.0f} rows/s")
    print(f"{workers} partitions on the {scheduler if isinstance(scheduler, str) else 'cluster'} "
          f"scheduler: {spread:,.0f} rows/s")


if __name__ == "__main__":
    main()
