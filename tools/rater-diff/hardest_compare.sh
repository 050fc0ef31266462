#!/usr/bin/env bash
# Compares nonet's rating with the reference's on the rows of data/rated/hardest1106.tsv:
# one line per row (line, reference rating and time, nonet's rating and CPU time), then the
# counts: equal ratings, differences by kind, bounded ratings above the reference's.
# usage: tools/rater-diff/hardest_compare.sh [NONET]   (default build/nonet)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
nonet=${1:-$root/build/nonet}
rows=$root/data/rated/hardest1106.tsv
[ -s "$rows" ] || { echo "hardest_compare.sh: no $rows" >&2; exit 1; }
times=$(mktemp)
trap 'rm -f "$times"' EXIT
grep -v '^#' "$rows" | sort -t$'\t' -k2,2n | while IFS=$'\t' read -r puzzle line cpu wall rating technique; do
  [ "$rating" != "-" ] || continue
  ours=$(/usr/bin/time -o "$times" -f '%U' "$nonet" -r "$puzzle")
  printf '%s\t%s\t%s s\t%s\t%s s\t%s\t%s\n' "$line" "$rating" "$cpu" "${ours%%|*}" "$(cat "$times")" \
    "$technique" "${ours##*|}"
done | awk -F'\t' '
  { print
    ref = int($2 * 10 + 0.5); ours = $4; bounded = sub(/\+$/, "", ours); ours = int(ours * 10 + 0.5)
    n++
    if (ours == ref && !bounded) equal++
    else if (bounded && ours > ref) above++
    else if (bounded) lowerBound++
    else if (ours < ref) below[ref - ours]++
    else over[ours - ref]++
    if (ours == ref && $6 != $7) names++ }
  END {
    printf "rows %d: equal %d (%.0f%%), bounded below the reference %d, bounded above %d", n, equal, n ? 100 * equal / n : 0, lowerBound, above
    for (d in below) printf ", %.1f below %d", d / 10, below[d]
    for (d in over) printf ", %.1f above %d", d / 10, over[d]
    printf "; equal ratings named otherwise %d\n", names }'
