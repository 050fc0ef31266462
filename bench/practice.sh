#!/usr/bin/env bash
# Seconds per puzzle of -t for every technique a puzzle can have as its hardest step: RUNS
# fresh processes `nonet -s S -t KEY` (S = 1..RUNS, -j at its default), each timed on the
# wall clock, and the median and the worst of them. Beside each, the baseline a peer's way
# gives: filtering nonet's own default puzzles, that is the wall time of
# `nonet -s 12345 -c BASE -f json` (which rates every puzzle it prints) divided by the
# puzzles among them whose hardest step is the technique ("none in BASE" when none is).
# Prints a Markdown table (the README's practice table) and the machine's load before and
# after; the machine may be shared, so say how busy it was beside the figures.
#
# usage: bench/practice.sh [NONET_BINARY]            (default build/nonet)
# env:   RUNS=20  BASE=20000  KEYS="x_wing jellyfish" (default: every key -t takes)
set -euo pipefail

nonet=$(realpath "${1:-build/nonet}")
runs=${RUNS:-20}
base=${BASE:-20000}
[[ -x $nonet ]] || { echo "practice.sh: no nonet binary at $nonet" >&2; exit 1; }
command -v python3 >/dev/null || { echo "practice.sh: python3 is needed for the table" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The keys -t takes are the ones its message lists for a name it does not know.
if [[ -z ${KEYS:-} ]]; then
    KEYS=$({ "$nonet" -t '?' 2>&1 || true; } | sed -e 's/^Technique must be one of //' -e 's/, or the name -r prints$//' -e 's/, / /g')
fi

now() { date +%s.%N; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)" >&2
start=$(now)
"$nonet" -s 12345 -c "$base" -f json > "$work/base.json"
end=$(now)
echo "$start $end" > "$work/base.time"

for key in $KEYS; do
    : > "$work/$key.times"
    for seed in $(seq 1 "$runs"); do
        start=$(now)
        "$nonet" -s "$seed" -t "$key" -f json > "$work/$key.$seed.json"
        end=$(now)
        echo "$start $end" >> "$work/$key.times"
    done
    echo "$key done" >&2
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

python3 - "$work" "$base" "$runs" $KEYS <<'EOF'
import json, statistics, sys
from collections import Counter
work, base, runs, keys = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
start, end = map(float, open(f"{work}/base.time").read().split())
counts = Counter(json.loads(line)["technique_key"] for line in open(f"{work}/base.json"))
techniques = {}
print("| key | -t: median s | -t: worst s | filtering default puzzles: s per puzzle |")
print("|---|---|---|---|")
medians = []
for key in keys:
    times = [float(b) - float(a) for a, b in (line.split() for line in open(f"{work}/{key}.times"))]
    for seed in range(1, runs + 1):
        made = json.loads(open(f"{work}/{key}.{seed}.json").read())
        assert made["technique_key"] == key, (key, seed, made["technique_key"])
    medians.append(statistics.median(times))
    filtered = f"{(end - start) / counts[key]:.3f} ({counts[key]} of {base})" if counts[key] else f"none in {base}"
    print(f"| `{key}` | {statistics.median(times):.2f} | {max(times):.2f} | {filtered} |")
print(f"\nmedian over the techniques: {statistics.median(medians):.2f} s; "
      f"baseline run: {end - start:.1f} s for {base} puzzles")
EOF
