#!/usr/bin/env bash
# Writes the golden output of `nonet -r -` and `nonet -e -` on data/golden/rate_input.txt:
#   bash data/golden/make_rate_golden.sh NONET_BINARY
# rate_output.txt and explain_output.txt get the exact bytes of standard output,
# rate_errors.txt those of standard error (the same for both); the exit status must be 1 (the
# input holds bad lines on purpose). The step lines of explain_output.txt are what a hint
# shows: read their difference as closely as the ratings'.
# The input's puzzles are ones that nonet and the reference rater rate alike (see
# data/README.md); rerun this after a change that is meant to change their ratings, and read
# the difference before committing it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
nonet=${1:?usage: make_rate_golden.sh NONET_BINARY}

status=0
"$nonet" -r - < "$here/rate_input.txt" > "$here/rate_output.txt" 2> "$here/rate_errors.txt" || status=$?
if [ "$status" != 1 ]; then
    echo "make_rate_golden.sh: nonet -r - ended with status $status, not 1" >&2
    exit 1
fi
status=0
"$nonet" -e - < "$here/rate_input.txt" > "$here/explain_output.txt" 2> /dev/null || status=$?
if [ "$status" != 1 ]; then
    echo "make_rate_golden.sh: nonet -e - ended with status $status, not 1" >&2
    exit 1
fi
