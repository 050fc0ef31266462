#!/usr/bin/env bash
# pip install of the project as a user makes it, offline: a copy of the sources in a temporary
# folder, a venv of Debian's python3 (its setuptools and wheel), pip install
# --no-build-isolation with no package index; then the module imported from the venv, away
# from the sources and the build tree, answers as the command line does.
# usage: pip_install_test.sh SOURCE_DIR NONET_BINARY
set -euo pipefail
source=$1 nonet=$2
python=${NONET_TEST_PYTHON:-/usr/bin/python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources as a release would hold them: no build folders, data or web build.
mkdir "$work/source"
tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=./data --exclude=./web \
    --exclude='./*.egg-info' -cf - . | tar -C "$work/source" -xf -

"$python" -m venv --system-site-packages "$work/venv"
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2} \
    "$work/venv/bin/pip" install --no-build-isolation --no-index --quiet "$work/source"

cd "$work"
puzzle=640090300093500008008100000030060004000805000500040090000007100300001480002080035
"$work/venv/bin/python" - "$work/venv" "$puzzle" "$("$nonet" -r "$puzzle")" "$("$nonet" -s 7 -f 81)" <<'PY'
import sys
import nonet
venv, puzzle, rating_line, made_line = sys.argv[1:5]
assert nonet.__file__.startswith(venv), f"imported {nonet.__file__}, not the venv's module"
r = nonet.rate(puzzle)
line = f"{r.rating:.1f}{'+' if r.bounded else ''}|{r.level}|{r.technique}"
assert line == rating_line, (line, rating_line)
made = nonet.generate(seed=7)
assert f"{made.puzzle}|{made.solution}" == made_line.strip(), (made, made_line)
print("pip-installed module:", nonet.__file__, nonet.__version__)
PY
