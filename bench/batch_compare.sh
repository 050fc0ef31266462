#!/usr/bin/env bash
# Many puzzles in one process: `nonet -c COUNT` against `qqwing --generate COUNT --one-line`
# (Debian's qqwing, an independent generator), and `nonet -c COUNT -n 400` beside them.
# Each command runs RUNS times under hyperfine; the table gives the mean wall time of one
# run, puzzles per second, and how many times faster than qqwing each nonet run is.
#
# usage: bench/batch_compare.sh [NONET_BINARY]             (default build/nonet)
# needs: apt-get install hyperfine qqwing
# env:   COUNT=1000 RUNS=5 WARMUP=1
set -euo pipefail

nonet=$(realpath "${1:-build/nonet}")
count=${COUNT:-1000}
runs=${RUNS:-5}
warmup=${WARMUP:-1}

for tool in hyperfine qqwing; do
    command -v "$tool" >/dev/null || { echo "batch_compare.sh: $tool not found (apt-get install $tool)" >&2; exit 1; }
done
[[ -x $nonet ]] || { echo "batch_compare.sh: no nonet binary at $nonet" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands=(
    "$nonet -s 1 -c $count"
    "$nonet -s 1 -c $count -n 400"
    "qqwing --generate $count --one-line"
)
echo "nonet: $nonet"
echo "hyperfine -N --warmup $warmup --runs $runs $(printf "'%s' " "${commands[@]}")"
hyperfine -N --style none --warmup "$warmup" --runs "$runs" --export-csv "$work/batch.csv" "${commands[@]}" \
    >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
awk -F, -v count="$count" 'NR > 1 {
        name[NR] = $1; gsub(/"/, "", name[NR]); mean[NR] = $2
        if (name[NR] ~ /^qqwing/) qq = $2
    }
    END {
        printf "  %-60s %12s %14s %10s\n", "command", "mean wall", "puzzles/s", "vs qqwing"
        for (r = 2; r <= NR; ++r)
            printf "  %-60s %9.1f ms %14.0f %9.1fx\n", name[r], 1000 * mean[r], count / mean[r], qq / mean[r]
    }' "$work/batch.csv"
