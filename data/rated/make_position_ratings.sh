#!/usr/bin/env bash
# Maintainer's script: rates positions with candidates with the reference rater. Needs Java and
# the reference rater (SERATE: the folder of serate.jar and its `rate` script); nonet's build and
# tests never run it.
#
# usage: SERATE=DIR data/rated/make_position_ratings.sh POSITIONS > data/rated/positions.tsv
#        SERATE=DIR data/rated/make_position_ratings.sh --steps CASES > data/rated/position_cases.tsv
#   POSITIONS  lines of make_positions.py: position, puzzle, steps applied (tab-separated)
#   CASES      lines of make_positions.py --cases: position, what it shows
#
# Writes a header comment line, then each line of the input with two more fields: the
# reference's classic rating of the position and its hardest technique; with --steps three,
# the number of steps on the reference's path first. The reference reads the
# 729-character lines itself (its `rate` wrapper cuts lines to 81 characters, so Java is called
# directly, with the wrapper's classic technique set). All positions go to one run.
set -euo pipefail
serate=${SERATE:?set SERATE to the folder of the reference rater (serate.jar and rate)}
techs=$(sed -n 's/^techs=//p' "$serate/rate")
steps=
if [ "${1:-}" = --steps ]; then steps=1; shift; fi
positions=$(mktemp)
ratings=$(mktemp)
trap 'rm -f "$positions" "$ratings"' EXIT
cut -f1 "$1" > "$positions"
nice java -Xss64m -cp "$serate/serate.jar" diuf.sudoku.test.serate "$techs" --format='F	%r	%R' --after=S \
    --input="$positions" | awk -F'\t' -v steps="$steps" '
        $1 == "S" { n++ }
        $1 == "F" { print (steps ? n "\t" : "") $2 "\t" $3; n = 0 }' > "$ratings"
[ "$(wc -l < "$ratings")" -eq "$(wc -l < "$1")" ] || { echo "the reference rated $(wc -l < "$ratings") of $(wc -l < "$1") lines" >&2; exit 1; }
if [ -n "$steps" ]; then
    printf '# position (729 characters)\twhat it shows\tsteps on the reference path\tclassic rating\thardest technique (classic); made by make_positions.py --cases, rated by make_position_ratings.sh --steps\n'
else
    printf '# position (729 characters)\tpuzzle\tsteps of its path applied\tclassic rating\thardest technique (classic); made by make_positions.py, rated by make_position_ratings.sh\n'
fi
paste "$1" "$ratings"
