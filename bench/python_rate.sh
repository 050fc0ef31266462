#!/usr/bin/env bash
# The Python module against the command line: nonet.rate on 10,000 puzzles, one call each
# from one Python thread, against `nonet -r - -j 1` on the same file, fastest of RUNS (wall
# seconds, the interpreter's start included); the ratings are compared too. Two files: the
# rated bank sample (3,489 puzzles, three times over, the first 10,000: mostly harder ones)
# and 10,000 puzzles of generate mode's default (most rated by singles alone: the cost of a
# call shows there).
# usage: bench/python_rate.sh NONET_BINARY PYTHON_MODULE_DIR [RUNS]   (as build/nonet build/python)
set -euo pipefail
nonet=$(realpath "${1:?usage: python_rate.sh NONET_BINARY PYTHON_MODULE_DIR [RUNS]}")
module=$(realpath "${2:?usage: python_rate.sh NONET_BINARY PYTHON_MODULE_DIR [RUNS]}")
runs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
data=${NONET_DATA_DIR:-$here/../data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$data/rated/sudoku_exchange_sample.tsv" | cut -f1 > "$work/sample.txt"
cat "$work/sample.txt" "$work/sample.txt" "$work/sample.txt" | head -10000 > "$work/bank.txt"
"$nonet" -s 1 -c 10000 > "$work/default.txt"

cat > "$work/rate.py" <<'PY'
import sys
import nonet
with open(sys.argv[1]) as f:
    for line in f:
        r = nonet.rate(line.rstrip("\n"))
        print(f"{r.rating:.1f}{'+' if r.bounded else ''}|{r.level}|{r.technique}")
PY

fastest() {  # fastest RUNS OUTPUT COMMAND...: the fastest wall time, output kept in OUTPUT
    local best="" out=$2
    for _ in $(seq "$1"); do
        local start end
        start=$(date +%s.%N)
        "${@:3}" > "$out"
        end=$(date +%s.%N)
        best=$(awk -v a="$start" -v b="$end" -v c="$best" 'BEGIN { t = b - a; print (c == "" || t < c) ? t : c }')
    done
    echo "$best"
}

printf '%-28s %12s %12s %8s %s\n' file "nonet -r -" "nonet.rate" ratio "same ratings"
for file in bank default; do
    cli=$(fastest "$runs" "$work/$file.cli" sh -c "\"$nonet\" -r - -j 1 < \"$work/$file.txt\"")
    py=$(PYTHONPATH="$module" fastest "$runs" "$work/$file.py" /usr/bin/python3 "$work/rate.py" "$work/$file.txt")
    same=$(cmp -s "$work/$file.cli" "$work/$file.py" && echo yes || echo NO)
    awk -v f="$file (10,000)" -v a="$cli" -v b="$py" -v s="$same" 'BEGIN { printf "%-28s %11.2fs %11.2fs %7.2fx %s\n", f, a, b, b / a, s }'
done
