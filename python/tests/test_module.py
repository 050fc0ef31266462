"""The Python module against the command line and the stored reference ratings."""
import os
import pickle
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor

import pytest

import nonet
from conftest import grid_of_fields, rated, run_nonet

HIDDEN_PAIR = "640090300093500008008100000030060004000805000500040090000007100300001480002080035"
SOLUTION = "645298371193576248278134956837962514924815763561743892486357129359621487712489635"
SEVERAL = "8.........95.......76.........426798...571243...893165......916....3.487....1.532"
NONE = "534678912672195348198342567859761423426853791713924856961537284287419635345286177"


@pytest.mark.parametrize("puzzle, expected", [
    (HIDDEN_PAIR, SOLUTION),
    (HIDDEN_PAIR.replace("0", "."), SOLUTION),
    (SEVERAL, None),
    (NONE, None),
])
def test_solve_gives_the_solution_only_when_it_is_the_only_one(puzzle, expected):
    assert nonet.solve(puzzle) == expected


@pytest.mark.parametrize("call", [nonet.solve, nonet.rate, nonet.explain, nonet.hint, lambda p: nonet.count(p, 2)])
@pytest.mark.parametrize("text, message", [
    ("12345", "puzzle must have 81 characters"),
    ("0000x" + HIDDEN_PAIR[5:], "character 5 is 'x', not 0-9 or '.'"),
])
def test_what_is_no_puzzle_raises_value_error_with_the_message(call, text, message):
    with pytest.raises(ValueError, match=message.replace(".", r"\.").replace("(", r"\(")):
        call(text)


def test_count_counts_up_to_the_limit():
    assert nonet.count(HIDDEN_PAIR) == 1
    assert nonet.count(SEVERAL, 1) == 1
    assert nonet.count(SEVERAL, 100) == 100
    assert nonet.count(SEVERAL, 10_000) == 872
    assert nonet.count(NONE, 10) == 0
    with pytest.raises(ValueError):
        nonet.count(HIDDEN_PAIR, 0)


# Every 25th row in the default run; every row of every rated file where ctest runs the
# module's tests with NONET_WHOLE_LISTS (the slow label).
WHOLE_LISTS = bool(os.environ.get("NONET_WHOLE_LISTS"))
RATED_FILES = ("top95.tsv", "top1465.tsv", "nonet_default_s11.tsv", "nonet_n60_s12.tsv", "sudoku_exchange_sample.tsv")


def test_rate_gives_the_reference_ratings():
    """Ratings as the reference rater gives them; technique names as the command line gives
    them (the rater's own tests measure names against the reference's, a few of which differ)."""
    for name in RATED_FILES if WHOLE_LISTS else RATED_FILES[::2]:
        rows = rated(name, 1 if WHOLE_LISTS else 25)
        lines = run_nonet("-r", "-", stdin="\n".join(row[0] for row in rows) + "\n").splitlines()
        assert len(lines) == len(rows)
        for (puzzle, rating, _), line in zip(rows, lines):
            r = nonet.rate(puzzle)
            assert (r.rating, r.bounded) == (rating, False), puzzle
            assert f"{r.rating:.1f}{'+' if r.bounded else ''}|{r.level}|{r.technique}" == line, puzzle
            assert r.level == next(lvl[0] for lvl in nonet.levels() if lvl[2] is None or rating <= lvl[2])


def test_rate_refuses_puzzles_without_one_solution():
    with pytest.raises(ValueError, match="more than one solution"):
        nonet.rate(SEVERAL)
    with pytest.raises(ValueError, match="no solution"):
        nonet.rate(NONE)


def test_explain_gives_the_lines_of_the_command_line_and_its_steps_reach_the_solution():
    for puzzle in [HIDDEN_PAIR] + [row[0] for row in rated("top95.tsv", 20)]:
        steps = nonet.explain(puzzle)
        lines = run_nonet("-e", puzzle).splitlines()
        assert [s.text for s in steps] == lines[:-1]
        grid = list(puzzle.replace("0", "."))
        solution = nonet.solve(puzzle)
        for step in steps:
            assert step.placed or step.removed
            assert all(solution[cell] != str(digit) for cell, digit in step.removed)
            for cell, digit in step.placed:
                grid[cell] = str(digit)
        assert "".join(grid) == solution
        rating = nonet.rate(puzzle)
        hardest = [s for s in steps if s.hardest]
        assert len(hardest) == 1, puzzle
        assert (hardest[0].rating, hardest[0].technique) == (rating.rating, rating.technique)
        assert hardest[0] is next(s for s in steps if s.rating == rating.rating), "the first step of the rating"


def test_hint_gives_the_next_step_the_wrong_cells_or_none():
    steps = nonet.explain(HIDDEN_PAIR)
    assert nonet.hint(HIDDEN_PAIR).text == steps[0].text
    assert not nonet.hint(HIDDEN_PAIR).hardest, "a hint is no path: no step of it is the hardest"
    (cell, digit), = steps[0].placed
    position = HIDDEN_PAIR[:cell] + str(digit) + HIDDEN_PAIR[cell + 1:]
    assert nonet.hint(HIDDEN_PAIR, position).text == steps[1].text
    wrong = HIDDEN_PAIR[:2] + "1" + HIDDEN_PAIR[3:78] + "9" + HIDDEN_PAIR[79:]
    assert nonet.hint(HIDDEN_PAIR, wrong) == [(2, 1), (78, 9)]
    assert nonet.hint(HIDDEN_PAIR, SOLUTION) is None
    with pytest.raises(ValueError, match="erases the given 6 at r1c1"):
        nonet.hint(HIDDEN_PAIR, "." + HIDDEN_PAIR[1:])


def peers(cell):
    row, column = divmod(cell, 9)
    return {c for c in range(81) if c != cell and (
        c // 9 == row or c % 9 == column or (c // 27 == cell // 27 and c % 9 // 3 == column // 3))}


def candidates_of(grid):
    """The position of a grid: each empty cell with the digits its peers' givens leave."""
    places = []
    for cell, c in enumerate(grid):
        taken = {grid[p] for p in peers(cell)}
        places.append("".join(str(d) if (c == str(d) or (c in ".0" and str(d) not in taken)) else "."
                              for d in range(1, 10)))
    return places


def test_hint_from_a_position_names_a_struck_out_answer_and_gets_past_removals():
    places = candidates_of(HIDDEN_PAIR)
    struck = list(places)
    answer = SOLUTION[2]  # r1c3
    struck[2] = places[2].replace(answer, ".")
    assert nonet.hint(HIDDEN_PAIR, "".join(struck)) == [(2, int(answer))]
    assert nonet.solve("".join(struck)) is None
    # Hints applied one after another, removals too, reach the solution; none comes twice.
    position, seen = list(places), set()
    while (step := nonet.hint(HIDDEN_PAIR, "".join(position))) is not None:
        assert step.text not in seen
        seen.add(step.text)
        for cell, digit in step.placed:  # the digit placed, and struck from its peers
            position[cell] = "." * (digit - 1) + str(digit) + "." * (9 - digit)
            for peer in peers(cell):
                position[peer] = position[peer][:digit - 1] + "." + position[peer][digit:]
        for cell, digit in step.removed:
            position[cell] = position[cell][:digit - 1] + "." + position[cell][digit:]
    assert any(step_text.startswith("3.4 Hidden Pair") for step_text in seen)
    assert nonet.solve("".join(position)) == SOLUTION
    assert nonet.rate("".join(places)).rating == nonet.rate(HIDDEN_PAIR).rating


@pytest.mark.parametrize("options, arguments", [
    (dict(seed=7), ["-s", "7"]),
    (dict(seed=42, n=30), ["-s", "42", "-n", "30"]),
    (dict(seed=5, n=400, g=5), ["-s", "5", "-n", "400", "-g", "5"]),
    (dict(seed=3, level="hard"), ["-s", "3", "-l", "hard"]),
    (dict(seed=9, level="7.0-", symmetry="rotate180"), ["-s", "9", "-l", "7.0-", "-y", "rotate180"]),
    (dict(seed=2, symmetry="mirror", n=50), ["-s", "2", "-y", "mirror", "-n", "50"]),
    (dict(seed=4, technique="x_wing"), ["-s", "4", "-t", "x_wing"]),
    (dict(seed=6, technique="XY-Wing", level="hard"), ["-s", "6", "-t", "XY-Wing", "-l", "hard"]),
    (dict(seed=8, technique="dynamic_plus_cell_chain"), ["-s", "8", "-t", "dynamic_plus_cell_chain"]),
])
def test_generate_gives_the_command_lines_puzzle(options, arguments):
    made = nonet.generate(**options)
    puzzle, solution = run_nonet(*arguments).split("|")
    assert (made.puzzle, made.solution) == (grid_of_fields(puzzle), grid_of_fields(solution))
    assert (made.seed, made.index) == (options["seed"], 0)
    assert nonet.count(made.puzzle, 2) == 1


def test_a_generator_gives_the_lines_of_a_batch():
    lines = run_nonet("-s", "11", "-l", "medium", "-c", "5").splitlines()
    made = [p for _, p in zip(range(5), nonet.Generator(seed=11, level="medium"))]
    assert [grid_of_fields(line.split("|")[0]) for line in lines] == [p.puzzle for p in made]
    assert [p.index for p in made] == [0, 1, 2, 3, 4]


def test_a_practice_generator_gives_the_lines_of_a_batch_and_the_technique_asked():
    lines = run_nonet("-s", "12", "-t", "hidden_pair", "-c", "3").splitlines()
    made = [p for _, p in zip(range(3), nonet.Generator(seed=12, technique="Hidden Pair"))]
    assert [grid_of_fields(line.split("|")[0]) for line in lines] == [p.puzzle for p in made]
    assert [nonet.rate(p.puzzle).technique_key for p in made] == ["hidden_pair"] * 3


def test_techniques_list_every_technique_with_its_ratings():
    techniques = nonet.techniques()
    assert len(techniques) == 48
    assert techniques[11] == dict(key="x_wing", name="X-Wing", looks=techniques[11]["looks"], min_rating=3.2,
                                  max_rating=3.2, level="hard", unreachable=None)
    assert techniques[-1]["max_rating"] is None
    assert [t["key"] for t in techniques if t["unreachable"]] == ["direct_claiming", "x_chain"]


def test_generate_without_a_seed_differs_from_run_to_run():
    assert len({nonet.generate().puzzle for _ in range(5)}) == 5


@pytest.mark.parametrize("options, message", [
    (dict(level="hardest"), "Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as 7.0-7.9)"),
    (dict(level="7.9-7.0"), "Level 7.9-7.0 has its MIN above its MAX"),
    (dict(symmetry="spiral"), "Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal"),
    (dict(n=70), "No puzzle found for -n 70 -g 0"),
    (dict(technique="x_chain"), "Technique x_chain is never a puzzle's hardest step: as in Sudoku Explainer, "
                                "an X-chain is named Turbot Fish when it has four links and Forcing X-Chain "
                                "when it has more"),
    (dict(technique="x_wing", level="extreme"), "Technique x_wing is rated 3.2, outside level extreme"),
    (dict(technique="pointing", n=70), "No puzzle found for -t pointing -n 70"),
])
def test_generate_refuses_options_the_command_line_refuses(options, message):
    with pytest.raises(ValueError) as error:
        nonet.generate(seed=1, **options)
    assert str(error.value) == message


@pytest.mark.parametrize("options, error, message", [
    (dict(seed=-1), ValueError, "seed must be an integer from 0 to 4294967295"),
    (dict(seed=2**32), ValueError, "seed must be an integer from 0 to 4294967295"),
    (dict(seed=2**70), ValueError, "seed must be an integer from 0 to 4294967295"),
    (dict(seed="7"), TypeError, "seed must be an integer"),
    (dict(seed=7.0), TypeError, "seed must be an integer"),
    (dict(seed=True), TypeError, "seed must be an integer"),
    (dict(n=2**31), ValueError, "n must be an integer from -2147483648 to 2147483647"),
    (dict(g=-2**31 - 1), ValueError, "g must be an integer from -2147483648 to 2147483647"),
    (dict(g=None), TypeError, "g must be an integer"),
    (dict(level=7), TypeError, "level must be a string"),
    (dict(symmetry=b"flip"), TypeError, "symmetry must be a string"),
])
def test_generate_refuses_values_out_of_range_or_of_another_type_as_the_javascript_module_does(options, error, message):
    for make in (nonet.generate, nonet.Generator):
        with pytest.raises(error) as raised:
            make(**options)
        assert str(raised.value) == message


def test_the_ends_of_the_ranges_are_taken():
    assert nonet.generate(seed=4294967295).seed == 4294967295
    assert nonet.generate(seed=0, n=30).seed == 0


def test_results_are_values_that_compare_hash_and_pickle():
    made = nonet.generate(seed=7)
    results = [nonet.rate(HIDDEN_PAIR), made, *nonet.explain(HIDDEN_PAIR)[:3], nonet.hint(HIDDEN_PAIR)]
    again = [nonet.rate(HIDDEN_PAIR), nonet.generate(seed=7), *nonet.explain(HIDDEN_PAIR)[:3], nonet.hint(HIDDEN_PAIR)]
    assert results == again
    assert [hash(r) for r in results] == [hash(r) for r in again]
    for result in results:
        copy = pickle.loads(pickle.dumps(result))
        assert type(copy) is type(result) and copy == result
    assert nonet.rate(HIDDEN_PAIR) != nonet.rate(SOLUTION)
    assert made != nonet.generate(seed=8)
    assert nonet.rate(HIDDEN_PAIR) != "Rating(3.4, hard, 'Hidden Pair')"
    hardest = next(s for s in nonet.explain(HIDDEN_PAIR) if s.hardest)
    assert len({hardest, pickle.loads(pickle.dumps(hardest))}) == 1


def test_a_process_pool_rates_as_the_calling_process_does():
    puzzles = [row[0] for row in rated("top95.tsv", 19)]
    with ProcessPoolExecutor(max_workers=2) as pool:
        assert list(pool.map(nonet.rate, puzzles)) == [nonet.rate(p) for p in puzzles]
        assert list(pool.map(nonet.explain, puzzles[:2])) == [nonet.explain(p) for p in puzzles[:2]]


@pytest.mark.parametrize("kind", [nonet.Rating, nonet.Step, nonet.Puzzle])
def test_every_property_says_what_it_is(kind):
    properties = [name for name, value in vars(kind).items() if isinstance(value, property)]
    assert properties
    assert [name for name in properties if not getattr(kind, name).__doc__] == []


def test_threads_rate_as_one_thread_does():
    puzzles = [row[0] for row in rated("sudoku_exchange_sample.tsv", 40)]
    serial = [(r.rating, r.technique) for r in map(nonet.rate, puzzles)]
    with ThreadPoolExecutor(max_workers=4) as pool:
        threaded = [(r.rating, r.technique) for r in pool.map(nonet.rate, puzzles)]
    assert threaded == serial


def test_levels_and_version():
    assert [lvl[0] for lvl in nonet.levels()] == ["easy", "medium", "hard", "expert", "extreme"]
    assert nonet.levels()[2] == ("hard", 2.5, 4.4)
    assert nonet.levels()[4][2] is None
    assert run_nonet("--version") == f"nonet {nonet.__version__}\n"
