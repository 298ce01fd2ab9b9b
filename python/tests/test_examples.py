import os
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]


def run(script, *arguments):
    done = subprocess.run([sys.executable, str(ROOT / "examples" / script), *arguments],
                          capture_output=True, text=True, env=dict(os.environ, MPLBACKEND="Agg"))
    assert done.returncode == 0, done.stderr
    return done.stdout


def test_the_sweep_writes_its_plot(tmp_path):
    out = tmp_path / "sweep.png"
    printed = run("load_limit_sweep.py", str(out))
    assert out.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n" and out.stat().st_size > 20000
    assert "697 cases" in printed and "13 0.39 771.3759     342.3266" in printed


def test_the_partitions_give_what_one_call_gives():
    printed = run("dask_partitions.py", "20000")
    assert "20000 designs, 0 without a value" in printed
