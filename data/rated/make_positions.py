#!/usr/bin/env python3
"""Maintainer's script: makes positions with candidates along the solving paths of rated puzzles.

usage: data/rated/make_positions.py NONET COUNT SEED FILE...
       data/rated/make_positions.py --cases PUZZLE

Takes COUNT puzzles from each whole rating (1.x, 2.x, ... 9.x) of the rated FILEs (first
column the puzzle, the column before the last its reference rating), chosen with Python's
random.Random(SEED), and for each writes one line: the position (729 characters, nine places
per cell, '.' where a digit is no candidate), the puzzle, and how many steps of the puzzle's
path were applied, tab-separated. The position is the puzzle's candidates (each empty cell:
the digits its peers' givens leave; a given: its digit alone) with the first K steps of
`NONET -f json -e` applied, K drawn from 1 to the path's length less one: a placement leaves
the cell its digit alone and takes the digit from its peers; a removal takes the digit from
the cell. The positions are rated by the reference with make_position_ratings.sh.

With --cases, writes five positions of one puzzle that tell how a reader takes a cell with one
candidate and its peers' candidates, each with what it shows (tab-separated): the puzzle's own
candidates; every empty cell with all nine digits; the candidates with a given's digit left in
a peer of two givens; an empty cell cut to its answer while its peers keep that digit; the same
with the digit taken from its peers.
"""
import json
import random
import subprocess
import sys


def peers_of(cell):
    row, column = divmod(cell, 9)
    top, left = row // 3 * 3, column // 3 * 3
    cells = {row * 9 + k for k in range(9)} | {k * 9 + column for k in range(9)}
    cells |= {(top + r) * 9 + left + c for r in range(3) for c in range(3)}
    cells.discard(cell)
    return cells


PEERS = [peers_of(cell) for cell in range(81)]


def candidates_of(puzzle):
    digits = [int(c) if c.isdigit() else 0 for c in puzzle[:81]]
    return [{d} if d else set(range(1, 10)) - {digits[p] for p in PEERS[cell]} for cell, d in enumerate(digits)]


def apply_step(candidates, step):
    for cell, digit in step["placed"]:
        candidates[cell] = {digit}
        for peer in PEERS[cell]:
            candidates[peer].discard(digit)
    for cell, digit in step["removed"]:
        candidates[cell].discard(digit)


def position_text(candidates):
    return "".join(str(d) if d in cell else "." for cell in candidates for d in range(1, 10))


def rated_puzzles(files):
    by_whole = {}
    for name in files:
        with open(name) as f:
            for line in f:
                if line.startswith("#"):
                    continue
                fields = line.rstrip("\n").split("\t")
                try:
                    whole = int(float(fields[-2]))
                except ValueError:
                    continue
                by_whole.setdefault(whole, []).append(fields[0])
    return by_whole


def solve(digits):
    digits = list(digits)
    empty = [cell for cell in range(81) if digits[cell] == 0]
    if not empty:
        return digits
    cell = min(empty, key=lambda c: 9 - len({digits[p] for p in PEERS[c]}))
    for digit in set(range(1, 10)) - {digits[p] for p in PEERS[cell]}:
        digits[cell] = digit
        solved = solve(digits)
        if solved:
            return solved
    return None


def print_cases(puzzle):
    digits = [int(c) if c.isdigit() else 0 for c in puzzle[:81]]
    answer = solve(digits)
    own = candidates_of(puzzle)
    nine = [{d} if d else set(range(1, 10)) for d in digits]
    # an empty cell with two given peers of one digit, which keeps that digit
    cell = next(c for c in range(81) if not digits[c] and
                any(sum(digits[p] == d for p in PEERS[c]) >= 2 for d in range(1, 10)))
    digit = next(d for d in range(1, 10) if sum(digits[p] == d for p in PEERS[cell]) >= 2)
    kept = candidates_of(puzzle)
    kept[cell].add(digit)
    target = next(c for c in range(81) if not digits[c])
    cut = candidates_of(puzzle)
    cut[target] = {answer[target]}
    cleared = [set(c) for c in cut]
    for peer in PEERS[target]:
        if not digits[peer]:
            cleared[peer].discard(answer[target])
    cases = [(own, "the puzzle's own candidates"), (nine, "all nine digits in every empty cell"),
             (kept, f"digit {digit} left a candidate of cell {cell}, a peer of two givens holding it"),
             (cut, f"cell {target} cut to its answer {answer[target]}, its peers keeping it"),
             (cleared, f"cell {target} cut to its answer {answer[target]}, taken from its peers")]
    for candidates, what in cases:
        print(f"{position_text(candidates)}\t{what}")


def main():
    if sys.argv[1] == "--cases":
        print_cases(sys.argv[2])
        return
    nonet, count, seed, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    draw = random.Random(seed)
    chosen = []
    by_whole = rated_puzzles(files)
    for whole in sorted(by_whole):
        puzzles = sorted(set(by_whole[whole]))
        chosen += draw.sample(puzzles, min(count, len(puzzles)))
    paths = subprocess.run([nonet, "-f", "json", "-e", "-"], input="\n".join(chosen) + "\n", capture_output=True,
                           text=True, check=False).stdout.splitlines()
    for puzzle, line in zip(chosen, paths):
        steps = json.loads(line).get("steps", [])
        if len(steps) < 2:
            continue
        applied = draw.randint(1, len(steps) - 1)
        candidates = candidates_of(puzzle)
        for step in steps[:applied]:
            apply_step(candidates, step)
        print(f"{position_text(candidates)}\t{puzzle}\t{applied}")


if __name__ == "__main__":
    main()
