import subprocess
import sys

import numpy as np
import pandas as pd
import pytest

import velmora

pytestmark = pytest.mark.filterwarnings("ignore:(E|P) without a unit")

UNITS = {"E": "N/mm^2", "sigma": "N/mm^2"}


def frame(**columns):
    rows = max(len(v) for v in columns.values() if isinstance(v, list))
    base = dict(p=10, t=0.3, Dm=50, h=6, N=10, delta=5, E=200000)
    base.update(columns)
    return pd.DataFrame({k: v if isinstance(v, list) else [v] * rows for k, v in base.items()})


def test_rows_as_one_case_each_bad_rows_marked_and_the_rest_calculated():
    cases = frame(id=["a", "b", "c", "d", "e", "f"],
                  t=[0.3, np.nan, -0.1, 0.3, 0.3, 0.25],
                  h=[6, 6, 6, 0.0, 6, 6],
                  E=[200000, 200000, 200000, 200000, 200000, 210000])
    cases["E_unit"] = ["N/mm^2", None, None, None, "psi", None]
    out = velmora.solve_many(cases, units={"sigma": "N/mm^2"})
    assert list(out.index) == list(cases.index) and list(out.id) == list(cases.id)
    errors = list(out.error)
    assert errors[0] == "" and errors[5] == ""
    assert "counts as not given; leave t out" in errors[1]
    assert '"-0.1" is not a number (t)' in errors[2]
    assert "0 で割る計算になります。" in errors[3]
    assert '"psi" is not a unit of E' in errors[4]
    assert out["P@P"].isna().tolist() == [False, True, True, True, True, False]
    for row in (0, 5):
        one = velmora.solve(**{k: cases[k][row].item() for k in ("p", "t", "Dm", "h", "N", "delta", "E")},
                            units={"E": "N/mm^2", "sigma": "N/mm^2"})
        assert out["P@P"][row] == one.found["P"]["P"].value
        assert out["sigma@sigma"][row] == one.found["sigma"]["sigma"].value
    assert list(out["sigma@sigma_unit"]) == ["N/mm^2", "", "", "", "", "N/mm^2"]
    assert list(out.code) == ["12", "", "", "12", "", "12"]


def test_a_frame_round_trip_gives_the_same_values():
    cases = frame(P=[456.4355, 800.0], sigma=["342.3266", "500"], t=None)
    cases = cases.drop(columns="t").assign(note=["first", "second"])
    out = velmora.solve_many(cases, units=UNITS)
    assert {"t@P", "t@sigma", "t@P_unit", "note"} <= set(out.columns)
    again = velmora.solve_many(pd.read_csv(__import__("io").StringIO(out.to_csv(index=False)),
                                           keep_default_na=False, dtype={"sigma": str}), units=UNITS)
    for column in ("t@P", "t@sigma"):
        assert list(again[column]) == list(out[column])
    assert list(again.note) == ["first", "second"]


def test_grouped_terms_are_columns_of_their_own():
    cases = frame(P=[456.4355], sigma=[342.3266], t=None, delta=None).drop(columns=["t", "delta"])
    out = velmora.solve_many(cases, units=UNITS)
    # The doubles the calculation gave; the panel shows them in 7 digits.
    terms = [(out[f"term{i}"][0], out[f"term{i}_source"][0], f"{out[f'term{i}_value'][0]:.7g}")
             for i in (1, 2)]
    assert terms == [("t^3δ", "P", "0.135"), ("tδ", "sigma", "1.5")]

def test_numpy_arrays_and_units_per_row():
    out = velmora.solve_many({
        "P": np.array([100.0, 980.0]), "P_unit": np.array(["kgf", "N"], dtype=object),
        "sigma": np.array([342.3266, 342.3266]), "p": np.array([10, 10]), "Dm": np.array([50, 50]),
        "h": np.array([6, 6]), "N": np.array([10, 10]), "delta": np.array([5, 5]),
        "E": np.array([200000, 200000])}, units=UNITS)
    assert out["t@P"][0] == out["t@P"][1]  # 100 kgf is 980 N


@pytest.mark.parametrize("cases, error, words", [
    ({"t": [0.3], "x_unit": ["N"], "Dm": [1, 2]}, ValueError, "different lengths"),
    ({"t": [0.3], "t_unit": ["mm"]}, ValueError, "unit column for t, which has no units"),
    ({"t": [0.3], "E_unit": ["Pa"]}, ValueError, "E_unit but no E"),
    ({"t": [True]}, TypeError, "not bool"),
    ([1, 2], TypeError, "takes a pandas DataFrame or a mapping"),
])
def test_mistakes_in_a_table(cases, error, words):
    with pytest.raises(error, match=words):
        velmora.solve_many(cases)


def test_without_pandas_a_dict_of_arrays():
    script = ("import sys; sys.modules['pandas'] = None\n"
              "import numpy as np, velmora\n"
              "out = velmora.solve_many({'p': np.array([10.0]), 't': [0.3], 'Dm': [50], 'h': [6],"
              " 'N': [10], 'delta': [5], 'E': [200000]}, units={'E': 'N/mm^2'})\n"
              "assert isinstance(out, dict) and out['P@P'].dtype == np.float64, out\n"
              "print(f\"{out['P@P'][0]:.7g}\", out['error'][0] == '')\n")
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
    assert done.stdout.split() == ["456.4355", "True"], done.stderr


def test_the_columns_do_not_depend_on_the_rows():
    # A partition with no rows, or with no row that has a value, must have the
    # columns of any other, or the partitions of a study would not fit together.
    cases = frame(t=[0.3, 0.25])
    columns = list(velmora.solve_many(cases, units=UNITS).columns)
    assert list(velmora.solve_many(cases.iloc[:0], units=UNITS).columns) == columns
    assert list(velmora.solve_many(cases.assign(t=0), units=UNITS).columns) == columns
