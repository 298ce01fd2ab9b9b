"""velmora-calc's output as a script reads it: pandas takes the --json and the
--csv output of a batch into frames whose found values are float columns,
writes the frame back as a batch with an id column, and the program finds the
very same values again.

    /usr/bin/python3 pandas_round_trip.py PATH/TO/velmora-calc
"""

import io
import json
import subprocess
import sys

import numpy as np
import pandas as pd

PROGRAM = sys.argv[1]


# pandas' own fast reader of floats can miss the last bit of a 17-digit text;
# its round-trip reader gives the very double the text stands for.
def read_csv(text):
    return pd.read_csv(io.StringIO(text), float_precision="round_trip")


def run(args, batch):
    done = subprocess.run([PROGRAM, *args], input=batch, capture_output=True, text=True)
    assert done.returncode == 0, (args, done.returncode, done.stderr)
    return done.stdout


# Designs that find t from both relations (t@P and t@sigma): P and σ given in
# three units, and a deflection small enough for pandas to write as 5e-05.
rng = np.random.default_rng(7)
count = 200
designs = pd.DataFrame({
    "id": [f"D{i:03d}" for i in range(count)],
    "P": rng.uniform(50.0, 900.0, count).round(3),
    "P_unit": rng.choice(["N", "kgf"], count),
    "sigma": rng.uniform(100.0, 600.0, count).round(4),
    "sigma_unit": "N/mm^2",
    "p": rng.integers(5, 16, count),
    "Dm": rng.integers(20, 81, count),
    "h": rng.integers(3, 10, count),
    "N": rng.integers(5, 16, count),
    "delta": rng.uniform(1.0, 9.0, count).round(2),
    "E": rng.integers(190, 211, count) * 1000,
    "E_unit": "N/mm^2",
})
designs.loc[0, "delta"] = 0.00005
designs.loc[1, ["sigma", "sigma_unit"]] = [342326600.0, "Pa"]
batch = designs.to_csv(index=False)
assert "5e-05" in batch

# The JSON lines: "found" flattened into float columns named as the CSV names them.
records = [json.loads(line) for line in run(["--batch", "-", "--json"], batch).splitlines()]
found = pd.json_normalize([r["found"] for r in records])
by_json = pd.DataFrame({
    f"{q}@{source}": found[f"{q}.{source}.value"]
    for q, source in (("t", "P"), ("t", "sigma"))
})
assert all(by_json[c].dtype == np.float64 for c in by_json), by_json.dtypes
assert [r["passed"]["id"] for r in records] == list(designs["id"])

# The CSV in full digits: the same doubles, read straight into float columns.
first = read_csv(run(["--batch", "-", "--csv", "--digits", "full"], batch))
for column in by_json:
    assert first[column].dtype == np.float64, (column, first[column].dtype)
    assert (first[column] == by_json[column]).all(), column
assert first["error"].isna().all(), first["error"].dropna()
assert list(first["id"]) == list(designs["id"])

# Written back by pandas, its own found columns and all, the frame is the
# batch of the next run: the id passes through, the values come out again.
again = read_csv(run(["--batch", "-", "--csv", "--digits", "full"], first.to_csv(index=False)))
assert list(again.columns) == list(first.columns), (list(again.columns), list(first.columns))
assert list(again["id"]) == list(designs["id"])
for column in by_json:
    assert (again[column] == first[column]).all(), column

# In the panel's digits the columns are floats too, each the shown text's number.
shown = read_csv(run(["--batch", "-", "--csv"], batch))
for column in by_json:
    shown_texts = [r["found"][column.split("@")[0]][column.split("@")[1]]["shown"]
                   for r in records]
    assert (shown[column] == [float(text) for text in shown_texts]).all(), column
print(f"{count} designs read, written back and found again")
