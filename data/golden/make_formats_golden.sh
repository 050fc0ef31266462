#!/usr/bin/env bash
# Writes the golden file of the text output formats: make_formats_golden.sh NONET_BINARY > formats.tsv
# One row per run: the arguments, the file of data/golden/ that is its standard input ("-":
# none), the exit status, and the exact bytes of standard output and of standard error,
# separated by tabs, a backslash written as \\ and a line end as \n. For each of -f 81, grid,
# json and svg: generate runs (a lone puzzle, a -c batch, a -l batch), -p, -r and -e on a
# puzzle, -p on puzzles without one solution, and -p -, -r -, -e - on formats_input.txt
# (puzzles in every form nonet reads, lines without one solution, lines that are no puzzle).
# Remake it (and say why in the commit) only when a change is meant to move these bytes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
nonet=${1:?usage: make_formats_golden.sh NONET_BINARY}

# A puzzle that needs a hidden pair (3.4), one with two solutions, one that is no puzzle.
hard=640090300093500008008100000030060004000805000500040090000007100300001480002080035
several=534678912672195348198342567859760420426850790713924856961537284287419635345286179
stray=53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..x9

escape() {
    local text=$1
    text=${text//\\/\\\\}
    printf '%s' "${text//$'\n'/\\n}"
}

# run ARGUMENTS INPUT: one row.
run() {
    local args=$1 input=$2 status=0 out err
    local from=/dev/null
    [ "$input" = - ] || from=$here/$input
    # The status and standard error ride behind the output, after tabs, so one run gives all.
    # shellcheck disable=SC2086  # the arguments are words on purpose
    out=$("$nonet" $args < "$from" 2> "$scratch"; printf '\t%d' $?)
    status=${out##*$'\t'}
    out=${out%$'\t'*}
    err=$(cat "$scratch"; printf x)
    err=${err%x}
    if [[ $out == *$'\t'* || $err == *$'\t'* ]]; then
        echo "nonet $args printed a tab" >&2
        exit 1
    fi
    printf '%s\t%s\t%d\t%s\t%s\n' "$args" "$input" "$status" "$(escape "$out")" "$(escape "$err")"
}

scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
echo "# nonet -f: arguments, standard input, exit status, standard output, standard error (\\n a line end, \\\\ a backslash)"
for format in 81 grid json svg; do
    run "-f $format -s 7" -
    run "-s 5 -c 3 -f $format" -
    run "-s 1 -l hard -c 2 -f $format" -
    run "-f $format -p $hard" -
    run "-f $format -p $several" -
    run "-f $format -p $stray" -
    run "-f $format -r $hard" -
    run "-f $format -e $hard" -
    run "-f $format -r $several" -
    for action in -p -r -e; do
        run "-f $format $action -" formats_input.txt
    done
done
