#!/usr/bin/env bash
# Writes the golden file of -t: make_practice_golden.sh NONET_BINARY > practice.tsv
# The same format as make_golden.sh: the arguments, the exit status and the exact bytes of
# standard output, separated by tabs, a backslash written as \\ and a line end as \n.
# A run or two for each way puzzles are made to order (the search along a thinning, the
# locked thinning with and without a bias, the stored puzzles), with -l, -n, -y and -f.
# Remake it (and say why in the commit) only when a change is meant to move these lines.
set -euo pipefail

nonet=${1:?usage: make_practice_golden.sh NONET_BINARY}
runs=()
for key in hidden_single_block pointing unique_rectangle naked_pair x_wing hidden_triplet forcing_chain hidden_quad dynamic_plus_region_chain; do
    for seed in 1 2; do runs+=("-s $seed -t $key -c 2"); done
done
runs+=("-s 3 -t X-Wing -y rotate180 -c 2" "-s 4 -t xy_wing -l hard -n 340" "-s 5 -t bug -f 81 -c 3"
       "-s 6 -t forcing_chain -l 7.2-7.2 -c 2")

echo "# nonet -t: arguments, exit status, standard output (\\n a line end, \\\\ a backslash)"
for args in "${runs[@]}"; do
    # shellcheck disable=SC2086  # the arguments are words on purpose
    out=$("$nonet" $args; printf '\t%d' $?)
    status=${out##*$'\t'}
    out=${out%$'\t'*}
    out=${out//\\/\\\\}
    out=${out//$'\n'/\\n}
    printf '%s\t%d\t%s\n' "$args" "$status" "$out"
done
