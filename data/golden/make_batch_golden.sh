#!/usr/bin/env bash
# Writes the golden file of -c batches: make_batch_golden.sh NONET_BINARY > batch.tsv
# One row per output line: the arguments, the run's exit status, the line's number (from 1)
# and the line without its line end, separated by tabs. Every line -c prints ends with a
# line end, and none holds a tab or a backslash, so no escapes are needed.
# Seeds 1..3 at the default target, -n 55 and -n 400, 60 puzzles each: more than the 50
# complete grids one puzzle may use, so limits that wrongly ran over a whole batch show.
set -euo pipefail

nonet=${1:?usage: make_batch_golden.sh NONET_BINARY}
targets=("" "-n 55" "-n 400")
count=60

echo "# nonet -c: arguments, exit status, line number, line (one row per output line)"
for target in "${targets[@]}"; do
    for seed in 1 2 3; do
        args="-s $seed${target:+ $target} -c $count"
        status=0
        # shellcheck disable=SC2086  # the arguments are words on purpose
        out=$("$nonet" $args) || status=$?
        if [[ $out == *$'\t'* || $out == *\\* ]]; then
            echo "nonet $args printed a tab or a backslash" >&2
            exit 1
        fi
        number=0
        while IFS= read -r line; do
            number=$((number + 1))
            printf '%s\t%d\t%d\t%s\n' "$args" "$status" "$number" "$line"
        done <<< "$out"
    done
done
