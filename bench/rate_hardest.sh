#!/usr/bin/env bash
# CPU seconds of `nonet -r PUZZLE`, one process per puzzle, over the first LINES lines of the
# hardest list: the median, the worst (with its line) and the total, and how many ratings were
# bounded (a `+`). The hardest puzzles are where the rater's nested chains cost most.
#
# usage: bench/rate_hardest.sh [NONET_BINARY]       (default build/nonet)
# env:   LINES=375  NONET_DATA_DIR (folder of hardest1106.txt; default data/ of the project)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
nonet=$(realpath "${1:-build/nonet}")
lines=${LINES:-375}
list=${NONET_DATA_DIR:-$here/../data}/hardest1106.txt
[[ -x $nonet ]] || { echo "rate_hardest.sh: no nonet binary at $nonet" >&2; exit 1; }
[[ -r $list ]] || { echo "rate_hardest.sh: no $list (set NONET_DATA_DIR)" >&2; exit 1; }
times=$(mktemp)
trap 'rm -f "$times"' EXIT

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)" >&2
head -n "$lines" "$list" | while read -r puzzle; do
    rating=$(/usr/bin/time -o "$times.one" -f '%U' "$nonet" -r "$puzzle")
    echo "$(cat "$times.one") ${rating%%|*}"
done > "$times"
rm -f "$times.one"
sort -n -k1,1 "$times" | awk -v n="$(wc -l < "$times")" '
    { total += $1; if (NR == int((n + 1) / 2)) median = $1; worst = $1; if ($2 ~ /\+$/) bounded++ }
    END { printf "puzzles %d: median %.2f s, worst %.2f s, total %.0f s, bounded %d\n", n, median, worst, total, bounded }'
awk '{ if ($1 > worst) { worst = $1; line = NR } } END { print "worst at line " line }' "$times"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
