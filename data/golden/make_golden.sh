#!/usr/bin/env bash
# Writes the golden file of generate mode: make_golden.sh NONET_BINARY > generate.tsv
# One row per run: the arguments, the exit status and the exact bytes of standard output,
# separated by tabs, with a backslash written as \\ and a line end as \n (the puzzle line
# has no line end; the no-puzzle message ends with one). Seeds 1..50 at each target.
set -euo pipefail

nonet=${1:?usage: make_golden.sh NONET_BINARY}
targets=("" "-n 30" "-n 55" "-n 400" "-g 10" "-n 70")

echo "# nonet generate mode: arguments, exit status, standard output (\\n a line end, \\\\ a backslash)"
for target in "${targets[@]}"; do
    for seed in $(seq 1 50); do
        args="-s $seed${target:+ $target}"
        # The status rides behind the output, after a tab, so one run gives both.
        # shellcheck disable=SC2086  # the arguments are words on purpose
        out=$("$nonet" $args; printf '\t%d' $?)
        status=${out##*$'\t'}
        out=${out%$'\t'*}
        out=${out//\\/\\\\}
        out=${out//$'\n'/\\n}
        printf '%s\t%d\t%s\n' "$args" "$status" "$out"
    done
done
