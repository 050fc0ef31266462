#!/usr/bin/env bash
# -j: the stream modes and -l runs on one thread and on two (or THREADS), wall and CPU time
# of whole processes, fastest of RUNS, on the rated bank sample (data/rated/, 3,489 puzzles)
# and a -l hard batch. Prints a table with the speedup of wall time.
# usage: bench/parallel.sh NONET_BINARY [RUNS] [THREADS]
set -euo pipefail
nonet=$(realpath "${1:?usage: parallel.sh NONET_BINARY [RUNS] [THREADS]}")
runs=${2:-3}
threads=${3:-2}
here=$(cd "$(dirname "$0")" && pwd)
data=${NONET_DATA_DIR:-$here/../data}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$data/rated/sudoku_exchange_sample.tsv" | cut -f1 > "$work/bank.txt"

# fastest RUNS COMMAND...: "WALL CPU" of the fastest run (seconds), output to /dev/null.
fastest() {
    local best=""
    for _ in $(seq "$1"); do
        local t
        /usr/bin/time -f '%e %U %S' -o "$work/time" "${@:2}" > /dev/null 2> /dev/null
        t=$(tail -1 "$work/time")
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[1] < y[1]) }'; then
            best=$t
        fi
    done
    awk -v t="$best" 'BEGIN { split(t, x, " "); printf "%.2f %.2f", x[1], x[2] + x[3] }'
}

printf '%-34s %10s %10s %10s %10s %8s\n' "what" "-j 1 wall" "-j 1 CPU" "-j $threads wall" "-j $threads CPU" speedup
row() {
    local name=$1
    shift
    local one many
    one=$(fastest "$runs" "$@" -j 1)
    many=$(fastest "$runs" "$@" -j "$threads")
    awk -v n="$name" -v a="$one" -v b="$many" 'BEGIN { split(a, x, " "); split(b, y, " ");
        printf "%-34s %10.2f %10.2f %10.2f %10.2f %7.2fx\n", n, x[1], x[2], y[1], y[2], x[1] / y[1] }'
}
row "-r - bank sample (3,489)" sh -c "\"$nonet\" -r - \"\$@\" < \"$work/bank.txt\"" sh
row "-p - bank sample x20 (69,780)" sh -c "for k in \$(seq 20); do cat \"$work/bank.txt\"; done | \"$nonet\" -p - \"\$@\"" sh
row "-e - bank sample, 1 in 5 (698)" sh -c "awk 'NR % 5 == 0' \"$work/bank.txt\" | \"$nonet\" -e - \"\$@\"" sh
row "-s 1 -l hard -c 200" "$nonet" -s 1 -l hard -c 200
row "-s 1 -l expert -c 50" "$nonet" -s 1 -l expert -c 50
