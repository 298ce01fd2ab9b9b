import json
import os
import pathlib
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def calc():
    """velmora-calc --json for the same case, as a dict."""
    program = os.environ.get("VELMORA_CALC", str(ROOT / "build" / "cli" / "velmora-calc"))

    def run(**given):
        arguments = [f"{name}={value}" for name, value in given.items()]
        done = subprocess.run([program, "--json", *arguments], capture_output=True, text=True)
        return json.loads(done.stdout)

    return run
