import math

import pytest

import velmora

pytestmark = pytest.mark.filterwarnings("ignore:(E|P) without a unit")

DESIGN = dict(p=10, t=0.3, Dm=50, h=6, N=10, delta=5, E=200000)
P, SIGMA = "456.4355", "342.3266N/mm^2"

# One code of each family: the values found, and the texts the panel shows.
FAMILIES = {
    "direct, both found": dict(DESIGN),
    "direct, t from each relation": dict(P=P, sigma=SIGMA, p=10, Dm=50, h=6, N=10, delta=5, E=200000),
    "reference": dict(sigma=SIGMA, t=0.3, Dm=50, h=6, N=10, delta=5, E=200000),
    "grouped term": dict(P=P, p=10, Dm=50, h=6, N=10, delta=5, E=200000),
    "formula pair": dict(P=P, sigma=SIGMA, p=10, Dm=50, h=6, N=10, E=200000),
}


@pytest.mark.filterwarnings("ignore::UserWarning")
@pytest.mark.parametrize("case", FAMILIES.values(), ids=FAMILIES.keys())
def test_answers_as_the_command_line_does(case, calc):
    answer = velmora.solve(**case)
    expected = calc(**{name: str(value) for name, value in case.items()})
    assert answer.code == expected["code"]
    assert answer.caption == expected["caption"]
    assert [(r.label, r.value, r.unit) for r in answer.rows] == [
        (r["label"], r["value"], r["unit"]) for r in expected["rows"]]
    assert answer.notes == expected["notes"]
    found = {q: {s: (v.value, v.shown, v.unit) for s, v in by.items()} for q, by in answer.found.items()}
    assert found == {q: {s: (v["value"], v["shown"], v["unit"]) for s, v in by.items()}
                     for q, by in expected["found"].items()}
    assert [(t.term, t.value, t.shown, t.source) for t in answer.terms] == [
        (t["term"], t["value"], t["shown"], t["source"]) for t in expected["terms"]]
    assert answer.panel_lines()[0] == expected["caption"].strip()

def test_a_quantity_found_twice_is_named_by_its_relation():
    answer = velmora.solve(**FAMILIES["direct, t from each relation"])
    t = answer.found["t"]
    assert (t["P"].shown, t["sigma"].shown) == ("0.3", "0.300000001366477")
    # The double in full; the panel shows 15 digits of it.
    assert f"{t['sigma'].value:.15g}" == "0.300000001366477" and t["sigma"].value != 0.300000001366477
    assert t["P"].unit == "mm"


def test_floats_are_typed_as_their_shortest_text():
    answer = velmora.solve(**{**DESIGN, "t": 0.1 + 0.2, "delta": 5e-05, "E": 2e5})
    assert answer.inputs["t"] == "0.30000000000000004"
    assert answer.inputs["delta"] == "0.00005"
    assert answer.inputs["E"] == "200000.0"


@pytest.mark.parametrize("units, quantity, shown, unit", [
    ({"sigma": "N/mm^2"}, "sigma", "342.3266", "N/mm^2"),
    ({"sigma": "Pa"}, "sigma", "3.423266E+08", "Pa"),
    ({"P": "kgf"}, "P", "46.55642", "kgf"),  # N times 0.102
])
def test_found_values_in_the_units_asked_for(units, quantity, shown, unit):
    found = velmora.solve(**DESIGN, units=units).found[quantity]
    value = next(iter(found.values()))
    assert (value.shown, value.unit) == (shown, unit)
    assert value.value == pytest.approx(float(shown), rel=1e-7)


def test_given_units_by_word_and_by_mapping():
    design = dict(p=10, Dm=50, h=6, N=10, delta=5, E=200000)
    newton = velmora.solve(**design, P=980, sigma="342.3266N/mm^2", units={"P": "N"})
    # 100 kgf typed is 980 N: the input factor is 9.8, not 9.80665.
    kgf = velmora.solve(**design, P="100kgf", sigma=342.3266, units={"sigma": "N/mm^2"})
    assert [(v.source, v.shown) for v in newton.found["t"].values()] == [
        (v.source, v.shown) for v in kgf.found["t"].values()]
    assert kgf.input_units == {"P": "kgf", "sigma": "N/mm^2", "E": "N/mm^2"}


def test_a_unit_left_out_is_said():
    with pytest.warns(UserWarning, match="sigma without a unit is taken in Pa"):
        velmora.solve(P=P, sigma=342.3266, p=10, Dm=50, h=6, N=10, delta=5, E="200000N/mm^2")


# Mistakes in a call: the command line's words, as TypeError or ValueError.
MISTAKES = [
    (dict(DESIGN, x=1), TypeError, r'unknown quantity "x" \(P, sigma, p, t, Dm, h, N, delta, E\)'),
    (dict(DESIGN, find="P"), ValueError, "neither given nor named by find: sigma"),
    (dict(DESIGN, find=("P", "sigma", "t")), ValueError, "find names quantities that are given: t"),
    (dict(DESIGN, units={"P": "lbf"}), ValueError, r'"lbf" is not a unit of P \(N, kgf\)'),
    (dict(DESIGN, t="0.3mm"), ValueError, r'"0.3mm" is not a value of t: a number without a unit'),
    (dict(DESIGN, t=True), TypeError, "a number or a text, not bool"),
    (dict(DESIGN, t=[0.3]), TypeError, "a number or a text, not list"),
    (dict(DESIGN, E="200000Pa", units={"E": "Pa"}), ValueError, "the unit of E is given twice"),
    (dict(DESIGN, σ=None, sigma=None), ValueError, "sigma is given twice"),
]


@pytest.mark.parametrize("case, error, words", MISTAKES)
def test_mistakes_in_a_call(case, error, words):
    with pytest.raises(error, match=words):
        velmora.solve(**case)


@pytest.mark.parametrize("case, kind, quantity, code, words", [
    (dict(DESIGN, delta=0), "not_given", "delta", "", "0 counts as not given; leave delta out"),
    (dict(DESIGN, t=-0.3), "not_typable", "t", "", '"-0.3" is not a number (t)'),
    (dict(DESIGN, t=math.inf), "not_typable", "t", "", '"inf" is not a number (t)'),
    (dict(DESIGN, h=0.0), "zero_divisor", None, "12", "0 で割る計算になります。"),
    (dict(DESIGN, t="."), "not_given", "t", "", "counts as not given"),
    (dict(DESIGN, h=None, N=None), "unknown_code", None, "1267", "この計算式は組込まれていません。"),
])
def test_a_case_without_a_value(case, kind, quantity, code, words):
    with pytest.raises(velmora.CalculationError) as raised:
        velmora.solve(**case)
    error = raised.value
    assert (error.kind, error.quantity, error.code) == (kind, quantity, code)
    assert words in error.message and error.message_en


def test_help_and_stubs_name_the_quantities_units_and_factors():
    import ast
    import pathlib

    stub = pathlib.Path(velmora.__file__).with_name("velmora.pyi").read_text()
    tree = ast.parse(stub)
    solve = next(n for n in tree.body if isinstance(n, ast.FunctionDef) and n.name == "solve")
    assert [a.arg for a in solve.args.kwonlyargs] == [
        "P", "sigma", "p", "t", "Dm", "h", "N", "delta", "E", "find", "units"]
    assert 'sigma: Literal["N/mm^2", "kgf/mm^2", "Pa"]' in stub
    for text in (velmora.__doc__, velmora.solve.__doc__, ast.get_docstring(tree)):
        assert "9.8" in text and "0.102" in text and "kgf/mm^2" in text
