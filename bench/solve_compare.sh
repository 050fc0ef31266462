#!/usr/bin/env bash
# Solve mode over whole puzzle files, one process per file: `nonet -p - < LIST` against
# `qqwing --solve --one-line < LIST` and `qqwing --solve --count-solutions < LIST` (Debian's
# qqwing, an independent solver; the second also proves uniqueness, as nonet does) on
# top1465, hardest1106 and 17clue. Each command runs RUNS times under hyperfine; the table
# gives the mean wall time of one run over the file, puzzles per second, and how many
# times faster nonet is than each qqwing command.
#
# usage: bench/solve_compare.sh [NONET_BINARY]           (default build/nonet)
# needs: apt-get install hyperfine qqwing
# env:   RUNS=3 LISTS="top1465 hardest1106 17clue" NONET_DATA_DIR (default data/ of the project)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
nonet=$(realpath "${1:-build/nonet}")
runs=${RUNS:-3}
lists=${LISTS:-top1465 hardest1106 17clue}
data=${NONET_DATA_DIR:-$here/../data}

for tool in hyperfine qqwing; do
    command -v "$tool" >/dev/null || { echo "solve_compare.sh: $tool not found (apt-get install $tool)" >&2; exit 1; }
done
[[ -x $nonet ]] || { echo "solve_compare.sh: no nonet binary at $nonet" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "nonet: $nonet"
printf '  %-12s %8s %-34s %12s %12s %10s\n' list puzzles command "mean wall" "puzzles/s" "nonet is"
for list in $lists; do
    file="$data/$list.txt"
    [[ -r $file ]] || { echo "solve_compare.sh: no $file" >&2; exit 1; }
    puzzles=$(wc -l <"$file")
    hyperfine --style none --warmup 1 --runs "$runs" --export-csv "$work/$list.csv" \
        "$nonet -p - < $file" "qqwing --solve --one-line < $file" \
        "qqwing --solve --count-solutions < $file" >/dev/null 2>"$work/$list.log" ||
        { cat "$work/$list.log" >&2; exit 1; }
    awk -F, -v list="$list" -v puzzles="$puzzles" 'NR > 1 {
            name = $1; gsub(/"/, "", name); sub(/ <.*/, "", name); sub(/^.*\//, "", name)
            rows[++n] = name; mean[n] = $2
        }
        END {
            for (r = 1; r <= n; ++r)
                printf "  %-12s %8d %-34s %9.1f ms %12.0f %9.1fx\n", list, puzzles, rows[r], 1000 * mean[r],
                       puzzles / mean[r], mean[r] / mean[1]
        }' "$work/$list.csv"
done
echo "('nonet is' = that command's time / nonet's time: how many times faster nonet is)"
