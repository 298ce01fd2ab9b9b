"""Which wall thickness and how many convolutions keep a bellows under a load limit.

Sweeps t and N for one design with velmora.solve_many, and plots the load P
needed for the design's deflection over (t, N), with the load limit and the
stress limit drawn as lines:

    PYTHONPATH=build/python /usr/bin/python3 examples/load_limit_sweep.py [OUT.png]
"""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np
import pandas as pd

import velmora

LOAD_LIMIT_N = 800.0  # the actuator's force
STRESS_LIMIT = 500.0  # N/mm^2, allowed stress of the material


def sweep(thicknesses, counts):
    t, n = np.meshgrid(thicknesses, counts)
    cases = pd.DataFrame({"t": t.ravel(), "N": n.ravel()})
    cases = cases.assign(p=10, Dm=50, h=6, delta=5, E=200000)
    return velmora.solve_many(cases, units={"E": "N/mm^2", "P": "N", "sigma": "N/mm^2"})


def plot(results, out):
    grid = results.pivot(index="N", columns="t", values="P@P")
    stress = results.pivot(index="N", columns="t", values="sigma@sigma")
    figure, axes = plt.subplots(figsize=(7, 4.5), dpi=110)
    mesh = axes.pcolormesh(grid.columns, grid.index, grid.values, shading="nearest", cmap="viridis",
                           norm=matplotlib.colors.LogNorm())
    figure.colorbar(mesh, ax=axes, label="load P for δ = 5 mm [N]")
    within = (grid.values <= LOAD_LIMIT_N) & (stress.values <= STRESS_LIMIT)
    axes.contourf(grid.columns, grid.index, within.astype(float), levels=[0.5, 1.5], colors="none",
                  hatches=["//"])
    load = axes.contour(grid.columns, grid.index, grid.values, levels=[LOAD_LIMIT_N], colors="white")
    axes.clabel(load, fmt=f"P = {LOAD_LIMIT_N:.0f} N")
    limit = axes.contour(stress.columns, stress.index, stress.values, levels=[STRESS_LIMIT],
                         colors="orange", linestyles="dashed")
    axes.clabel(limit, fmt=f"σ = {STRESS_LIMIT:.0f} N/mm²")
    axes.set_xlabel("wall thickness t [mm]")
    axes.set_ylabel("convolutions N")
    axes.set_title("Dm 50 mm, h 6 mm, p 10 mm, E 200000 N/mm²: hatched: P and σ within limits")
    axes.title.set_fontsize(9)
    figure.tight_layout()
    figure.savefig(out)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "load_limit_sweep.png"
    thicknesses = np.round(np.arange(0.10, 0.501, 0.01), 2)
    counts = np.arange(4, 21)
    results = sweep(thicknesses, counts)
    bad = results[results.error != ""]
    if len(bad):
        raise SystemExit(f"{len(bad)} cases without a value: {bad.error.iloc[0]}")
    plot(results, out)
    within = results[(results["P@P"] <= LOAD_LIMIT_N) & (results["sigma@sigma"] <= STRESS_LIMIT)]
    thickest = within.loc[within.groupby("N")["t"].idxmax()]
    print(f"{len(results)} cases; the thickest wall within both limits, by N:")
    print(thickest[["N", "t", "P@P", "sigma@sigma"]].to_string(index=False, float_format="{:.7g}".format))
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
