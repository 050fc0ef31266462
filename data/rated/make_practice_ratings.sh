#!/usr/bin/env bash
# Maintainer's script: remakes data/rated/practice.tsv, one puzzle of each technique -t takes
# (`nonet -s 1 -t KEY`) with the reference rater's rating of it. Needs Java and the reference
# rater (SERATE: the folder of serate.jar and its `rate` script) and a built nonet; nonet's
# build and tests never run it.
#
# usage: SERATE=... data/rated/make_practice_ratings.sh [NONET] > data/rated/practice.tsv
#
# One header line, then one line per technique, tab-separated: the puzzle (81 characters, 0
# an empty cell), the key given to -t, the reference's classic rating and hardest technique.
# The puzzles are rated in one run of the reference; the dynamic (+) and nested chains take it
# minutes each.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
nonet=${1:-$here/../../build/nonet}
serate=${SERATE:?set SERATE to the folder of the reference rater (serate.jar and rate)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys=$({ "$nonet" -t '?' 2>&1 || true; } | sed -e 's/^Technique must be one of //' -e 's/, or the name -r prints$//' -e 's/, / /g')
for key in $keys; do
    "$nonet" -s 1 -t "$key" -f 81 | cut -c1-81 | tr '.' '0' >> "$work/puzzles"
    echo "$key" >> "$work/keys"
done
"$serate/rate" "$work/puzzles" | sed 's/ /\t/' > "$work/ratings"
echo "# puzzle	-t key	classic rating	hardest technique (classic); nonet -s 1 -t KEY for every key, rated by the reference rater"
paste "$work/puzzles" "$work/keys" "$work/ratings"
