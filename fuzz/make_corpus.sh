#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets: make_corpus.sh OUT_DIR
# creates OUT_DIR/cli (argument lists, each argument ended by a NUL byte),
# OUT_DIR/solve (a layout byte "0" followed by a puzzle line, 0 for an empty cell) and
# OUT_DIR/stream (an action byte, "0" -p -, "1" -r -, "2" -e -, then standard input: a few
# puzzle lines, some malformed, some in nonet's own output format) and OUT_DIR/api (a byte
# choosing the C API function, an argument byte, a puzzle, then a position or a level, a
# symmetry and a technique on the lines after it),
# from the public puzzle lists in data/ of the project: all of top95 and
# samples of the other lists. Without the lists, only the hand-written argument lists.
set -euo pipefail

out=${1:?usage: make_corpus.sh OUT_DIR}
here=$(cd "$(dirname "$0")" && pwd)
data=${NONET_DATA_DIR:-$here/../data}

mkdir -p "$out/cli" "$out/solve" "$out/stream" "$out/api"

# api_seed NAME FUNCTION ARGUMENT TEXT: a call of the C API (FUNCTION: 0 solve, 1 count, 2 rate,
# 3 explain, 4 hint, 5 generate, 6 read, 7 NULL pointers; ARGUMENT a byte).
api_seed() { printf '%s%s%s' "$2" "$3" "$4" >"$out/api/$1"; }
api_seed nulls 7 0 ''
api_seed generate-plain 5 0 $'\n\n'
api_seed generate-count 5 1 $'\n\n'
api_seed generate-hard 5 2 $'\nhard\n'
api_seed generate-range-symmetric 5 6 $'\n6.5-\nrotate180'
api_seed generate-bad-level 5 2 $'\nhardest\n'
api_seed generate-bad-symmetry 5 4 $'\n\nspiral'
api_seed generate-technique 5 8 $'\n\n\nswordfish'
api_seed generate-technique-level 5 : $'\nhard\n\nX-Wing'
api_seed generate-technique-stored 5 8 $'\n\n\nhidden_quad'
api_seed generate-bad-technique 5 8 $'\n\n\nx-wings'
api_seed read-short-buffer 6 9 "$(printf '.%.0s' {1..81})"

# cli_seed NAME ARGUMENT...: one argument list.
cli_seed() {
    local name=$1
    shift
    if [ $# -eq 0 ]; then : >"$out/cli/$name"; else printf '%s\0' "$@" >"$out/cli/$name"; fi
}

# Argument lists for the grammar, the errors and generate mode's targets.
cli_seed none
cli_seed seed-7 -s 7
cli_seed count-30 -n 30 -s 5
cli_seed count-55 -n 55 -s 3
cli_seed count-0 -n 0 -s 1
cli_seed count-negative -n -5 -s 1
cli_seed count-unreachable -n 70
cli_seed count-over-grid -n 90 -g 4
cli_seed difficulty-110 -n 110 -s 2
cli_seed difficulty-400 -n 400 -s 9
cli_seed difficulty-unreachable -n 900 -s 4
cli_seed guesses -g 3 -s 1
cli_seed upper-case -N 40 -G 1 -S 12
cli_seed huge-values -n 99999999999999999999 -g -2147483648 -s 4294967296
cli_seed long-letters -number 35 -seed 8
cli_seed repeated -n 30 -n 40 -s 1 -s 2
cli_seed unknown -x 1
cli_seed lone-dash -
cli_seed empty-argument ''
cli_seed no-dash p
cli_seed usage-p -p
cli_seed usage-n -s 1 -n
cli_seed practice -t x_wing -s 3
cli_seed practice-level-batch -t Pointing -l hard -c 2 -j 2
cli_seed practice-stored -t nested_double_chain -s 1
cli_seed practice-unknown -t x-wings
cli_seed practice-never -t x_chain
cli_seed practice-outside-level -t jellyfish -l extreme
cli_seed usage-t -s 1 -t
cli_seed usage-g -g
cli_seed usage-s -s
cli_seed count-3 -c 3 -s 4
cli_seed count-with-target -n 30 -c 2 -s 9
cli_seed count-zero -c 0
cli_seed count-unreachable-batch -n 70 -c 3
cli_seed usage-c -c
cli_seed help -h
cli_seed help-long --help
cli_seed version --version
cli_seed value-is-option -n -p
cli_seed atoi-suffix -n 12x -s 3
cli_seed short-puzzle -p 123
cli_seed empty-puzzle -p ''
cli_seed empty-board -p "$(printf '0%.0s' {1..81})"
cli_seed full-stops -p "$(printf '.%.0s' {1..81})"
cli_seed format-81 -f 81 -s 2 -c 2
cli_seed format-grid -s 3 -f GRID
cli_seed format-json-explain -f json -e 640090300093500008008100000030060004000805000500040090000007100300001480002080035
cli_seed format-svg-solve -f svg -p 640090300093500008008100000030060004000805000500040090000007100300001480002080035
cli_seed format-pdf -f pdf -s 4 -c 3
cli_seed format-pdf-letter-rate -f pdf-letter -r 640090300093500008008100000030060004000805000500040090000007100300001480002080035
cli_seed format-unknown -f csv

# stream_seed NAME TEXT: standard input TEXT for each of -p -, -r - and -e -.
stream_seed() {
    local action
    for action in 0 1 2; do printf '%s%s' "$action" "$2" >"$out/stream/$1-$action"; done
}

# Standard input: empty, line ends alone, short and malformed lines, a byte-order mark at the
# start and on a later line, own-format lines.
stream_seed empty ''
stream_seed line-end $'\n'
stream_seed crlf-empty $'\r\n\r\n'
stream_seed short-and-empty-board "123"$'\n'"$(printf '.%.0s' {1..81})"$'\n'
stream_seed bad-last-character "$(printf '0%.0s' {1..80})x"$'\n'
stream_seed own-format-empty-board "$(printf ':%.0s' {1..80})"$'\n'
stream_seed json-line '{"puzzle":"640090300093500008008100000030060004000805000500040090000007100300001480002080035","status":"unique"}'$'\n'
stream_seed byte-order-mark $'\xef\xbb\xbf'"$(printf '0%.0s' {1..81})"$'\n\xef\xbb\xbf\n'
stream_seed own-format-with-solution \
    "5:3:::7:::::6:::1:9:5:::::9:8:::::6::8::::6::::3:4:::8::3:::1:7::::2::::6::6:::::2:8:::::4:1:9:::5:::::8:::7:9|5:3:4:6:7:8:9:1:2:6:7:2:1:9:5:3:4:8:1:9:8:3:4:2:5:6:7:8:5:9:7:6:1:4:2:3:4:2:6:8:5:3:7:9:1:7:1:3:9:2:4:8:5:6:9:6:1:5:3:7:2:8:4:2:8:7:4:1:9:6:3:5:3:4:5:2:8:6:1:7:9"$'\n'

# Positions with candidates (the hidden pair puzzle's own, and with r1c3's answer struck out),
# boards drawn over lines as -f grid draws them, 81 cells with spaces, a JSON line with
# candidates; in the streams and through the C API (a position as the puzzle and as a hint's).
position=.....6......4.....1...5.7...2....7..........9.2.....8...3......12..5.7..12....7..12....7..........9..3..........5.....2....7...2.4.6....2...67..12.4.67.........8..2....7...2..5.7.........8.1.........23...7...234.6....2..567.9.2.4567...2...67.912....789..3......1.....7.9.2....7.9.....6....2......9.2..5.78.12..5.7.....4.....12.4..7.912...67..1..4.67.9.......8.123...7......5.....2...67..12...67..123..67......5....12...678.1....67...23...7.....4......23.......2...678.........9123..67.....4...89....56.8....456..9.234.6..9.23.5..........7..1.........2...6....2...6..9..3..........567......567.9.2...6..9.2..5....1...........4............8..2...67.91..4..7.91....67...2..........4.6..9.......8....4.6..9.....67.9..3..........5....
struck=.....6......4.....1.....7...2....7..........9.2.....8...3......12..5.7..12....7..12....7..........9..3..........5.....2....7...2.4.6....2...67..12.4.67.........8..2....7...2..5.7.........8.1.........23...7...234.6....2..567.9.2.4567...2...67.912....789..3......1.....7.9.2....7.9.....6....2......9.2..5.78.12..5.7.....4.....12.4..7.912...67..1..4.67.9.......8.123...7......5.....2...67..12...67..123..67......5....12...678.1....67...23...7.....4......23.......2...678.........9123..67.....4...89....56.8....456..9.234.6..9.23.5..........7..1.........2...6....2...6..9..3..........567......567.9.2...6..9.2..5....1...........4............8..2...67.91..4..7.91....67...2..........4.6..9.......8....4.6..9.....67.9..3..........5....
stream_seed position "$position"$'\n'"$struck"$'\n'"${position:0:728}"$'\n'
# The hidden pair puzzle as -f grid draws it.
board=$'6 4 . | . 9 . | 3 . .
. 9 3 | 5 . . | . . 8
. . 8 | 1 . . | . . .
------+-------+------
. 3 . | . 6 . | . . 4
. . . | 8 . 5 | . . .
5 . . | . 4 . | . 9 .
------+-------+------
. . . | . . 7 | 1 . .
3 . . | . . 1 | 4 8 .
. . 2 | . 8 . | . 3 5'
stream_seed board "$board"$'\n\n'"$board"$'\n'
stream_seed board-broken "$(head -n 5 <<<"$board")"$'\nx\n'
stream_seed spaced $'6 4 0 0 9 0 3 0 0 0 9 3 5 0 0 0 0 8 0 0 8 1 0 0 0 0 0 0 3 0 0 6 0 0 0 4 0 0 0 8 0 5 0 0 0 5 0 0 0 4 0 0 9 0 0 0 0 0 0 7 1 0 0 3 0 0 0 0 1 4 8 0 0 0 2 0 8 0 0 3 5\n'
stream_seed json-candidates '{"puzzle":"640090300093500008008100000030060004000805000500040090000007100300001480002080035","candidates":"'"$position"'"}'$'\n'
api_seed position-solve 0 0 "$position"
api_seed position-rate 2 0 "$position"
api_seed position-hint 4 1 "640090300093500008008100000030060004000805000500040090000007100300001480002080035"$'\n'"$struck"
api_seed position-hint-whole 4 1 "$position"$'\n'"$position"
api_seed position-read 6 0 "$position"
api_seed board-read 6 0 "$board"

# list_lines FILE EVERY LIMIT: every EVERY-th line of FILE, at most LIMIT of them.
list_lines() { awk -v every="$2" -v limit="$3" '(NR - 1) % every == 0 && n++ < limit' "$1"; }

if [ ! -d "$data" ]; then
    echo "make_corpus.sh: no puzzle lists at $data, hand-written seeds only" >&2
    exit 0
fi

# source file, sampling step, sample size
samples=(
    "top95.txt 1 95"
    "top1465.txt 73 20"
    "hardest1106.txt 19 20"
    "17clue.txt 2458 20"
    "serg_multi.txt 500 20"
)
for sample in "${samples[@]}"; do
    read -r file every limit <<<"$sample"
    [ -f "$data/$file" ] || continue
    n=0
    while IFS= read -r line; do
        n=$((n + 1))
        puzzle=$(tr . 0 <<<"$line")
        base="${file%.txt}-$n"
        printf '0%s' "$puzzle" >"$out/solve/$base"
        # The C API on the puzzle: each function in turn, hints from the bare puzzle and
        # from one with a wrong digit. The hard lists are solved and counted only.
        function=$((n % 5))
        case $file in top1465.txt | hardest1106.txt) function=$((n % 2)) ;; esac
        api_seed "$base" "$function" 1 "$line"$'\n'"9${line:1}"
        # Standard input for one of the actions in turn: the list's line, then as -p
        # writes it, with a comment and CR LF. The hard lists are solved only: rating one
        # of their puzzles takes seconds, far more under the sanitizers, and a fuzzing run
        # would spend its time on them.
        action=$((n % 3))
        case $file in top95.txt | top1465.txt | hardest1106.txt) action=0 ;; esac
        printf '%s%s\n%s rated\r\n' "$action" "$line" "$puzzle" >"$out/stream/$base"
        # Solve mode as the tool is called, with the list's own '.' now and then, and
        # options around the puzzle.
        case $((n % 4)) in
            0) cli_seed "$base" -p "$puzzle" ;;
            1) cli_seed "$base" -P "$line" ;;
            2) cli_seed "$base" -n 30 -p "$puzzle" -s 5 ;;
            3) cli_seed "$base" -puzzle "${puzzle}trailing" ;;
        esac
    done < <(list_lines "$data/$file" "$every" "$limit")
done
echo "make_corpus.sh: $(ls "$out/cli" | wc -l) cli, $(ls "$out/solve" | wc -l) solve and" \
    "$(ls "$out/stream" | wc -l) stream seeds, $(ls "$out/api" | wc -l) api seeds in $out"
