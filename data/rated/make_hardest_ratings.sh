#!/usr/bin/env bash
# Maintainer's script: rates lines of data/hardest1106.txt with the reference rater, one Java run
# per puzzle, and appends each to data/rated/hardest1106.tsv with the run's CPU and wall time.
# The reference takes minutes to an hour on each of these puzzles, so the file grows a line at
# a time over many runs; nonet's build and tests never run this script.
#
# usage: SERATE=DIR data/rated/make_hardest_ratings.sh LINE...
#   LINE  line numbers of data/hardest1106.txt (from 1); a line the file already holds is skipped
#
# Every row: the puzzle (81 characters, 0 an empty cell), its line in hardest1106.txt, the
# reference's CPU seconds and wall seconds for it (Java's start included), its classic rating
# and its hardest technique as the reference names it. A puzzle still unrated after LIMIT
# seconds of wall time (default 3600) is written with the rating "-" and "not rated: ..." as
# its technique. Several runs may append to the file at once (each row is one short write).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
serate=${SERATE:?set SERATE to the folder of the reference rater (serate.jar and rate)}
limit=${LIMIT:-3600}
out=$here/hardest1106.tsv
command -v java > /dev/null || { echo "make_hardest_ratings.sh: java is needed" >&2; exit 1; }
[ -x "$serate/rate" ] || { echo "make_hardest_ratings.sh: no reference rater in $serate" >&2; exit 1; }

[ -s "$out" ] || printf '# puzzle\tline of data/hardest1106.txt\treference CPU s\treference wall s\tclassic rating\thardest technique (classic); rated one puzzle per run by the reference rater\n' > "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for line in "$@"; do
  if awk -F'\t' -v l="$line" '$2 == l { found = 1 } END { exit !found }' "$out"; then continue; fi
  puzzle=$(sed -n "${line}p" "$root/data/hardest1106.txt" | cut -c1-81 | tr '.' '0')
  [ ${#puzzle} -eq 81 ] || { echo "make_hardest_ratings.sh: no puzzle on line $line" >&2; exit 1; }
  echo "$puzzle" > "$work/puzzle"
  status=0
  /usr/bin/time -o "$work/time" -f '%U %S %e' timeout "$limit" "$serate/rate" "$work/puzzle" \
    > "$work/answer" 2> "$work/errors" || status=$?
  read -r user system wall < <(tail -n 1 "$work/time")
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.0f", u + s }')
  wall=$(awk -v w="$wall" 'BEGIN { printf "%.0f", w }')
  if [ "$status" -eq 0 ] && [ -s "$work/answer" ]; then
    answer=$(head -n 1 "$work/answer")
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$puzzle" "$line" "$cpu" "$wall" "${answer%% *}" "${answer#* }" >> "$out"
  else
    printf '%s\t%s\t%s\t%s\t-\tnot rated: the reference was still working after %s s\n' \
      "$puzzle" "$line" "$cpu" "$wall" "$limit" >> "$out"
  fi
  echo "line $line: $(tail -n 1 "$out" | cut -f3-)" >&2
done
