"""Finds the built module (NONET_PYTHON_DIR, set by ctest) and the files the tests compare with."""
import os
import subprocess
import sys

import pytest

sys.path.insert(0, os.environ.get("NONET_PYTHON_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "build", "python")))

DATA = os.environ.get("NONET_DATA_DIR", os.path.join(os.path.dirname(__file__), "..", "..", "data"))
BINARY = os.environ.get("NONET_BINARY", os.path.join(os.path.dirname(__file__), "..", "..", "build", "nonet"))


def run_nonet(*args, stdin=None):
    """The command line's standard output for `args`, as text."""
    return subprocess.run([BINARY, *args], input=stdin, capture_output=True, text=True, check=False).stdout


def rated(name, stride=1):
    """(puzzle, rating, technique) of data/rated/NAME, every stride-th row."""
    rows = []
    with open(os.path.join(DATA, "rated", name), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            rows.append((fields[0], float(fields[-2]), fields[-1]))
    return rows[::stride]


def grid_of_fields(fields):
    """An 81-character grid from the command line's own format (81 fields split by ':')."""
    return "".join(f if f else "." for f in fields.split(":"))


@pytest.fixture
def nonet_cli():
    return run_nonet
