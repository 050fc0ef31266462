// The Python module `nonet`: the C API of include/nonet.h in Python's terms. Grids are
// strings of 81 characters ('.' an empty cell), cells 0..80 row by row, ratings numbers
// (7.2). Every call releases the interpreter's lock while the library works, so Python
// threads rate and generate on all cores. Errors raise ValueError with the library's message
// (the command line's words), running out of memory MemoryError.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nonet.h"

namespace py = pybind11;

namespace {

struct Rating {
    double rating;
    bool bounded;
    std::string level, technique, techniqueKey;
};

using CellDigit = std::pair<int, int>;

struct Step {
    double rating;
    std::string technique, techniqueKey, text;
    std::vector<CellDigit> placed, removed;
};

struct Puzzle {
    std::string puzzle, solution;
    unsigned seed;
    long index;
};

[[noreturn]] void raise(nonet_status status) {
    if (status == NONET_OUT_OF_MEMORY) throw std::bad_alloc();
    throw py::value_error(nonet_last_message());
}

double ratingNumber(int tenths) { return tenths / 10.0; }

Rating ratingOf(const nonet_rating& r) {
    return {ratingNumber(r.rating), r.bounded != 0, r.level, r.technique_name, nonet_technique_key(r.technique)};
}

Step stepOf(const nonet_step& s) {
    Step step{ratingNumber(s.rating), s.technique_name, nonet_technique_key(s.technique), s.text, {}, {}};
    for (int k = 0; k < s.placed_count; ++k) step.placed.emplace_back(s.placed[k].cell, s.placed[k].digit);
    for (int k = 0; k < s.removed_count; ++k) step.removed.emplace_back(s.removed[k].cell, s.removed[k].digit);
    return step;
}

std::optional<std::string> solve(const std::string& puzzle) {
    char solution[NONET_GRID_SIZE];
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_solve(puzzle.c_str(), solution, sizeof solution);
    }
    if (status == NONET_OK) return std::string(solution);
    if (status == NONET_NO_SOLUTION || status == NONET_SEVERAL_SOLUTIONS) return std::nullopt;
    raise(status);
}

long count(const std::string& puzzle, long limit) {
    long solutions = 0;
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_count(puzzle.c_str(), limit, &solutions);
    }
    if (status != NONET_OK) raise(status);
    return solutions;
}

Rating rate(const std::string& puzzle) {
    nonet_rating rating;
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_rate(puzzle.c_str(), &rating);
    }
    if (status != NONET_OK) raise(status);
    return ratingOf(rating);
}

int keepStep(const nonet_step* step, void* steps) {
    static_cast<std::vector<Step>*>(steps)->push_back(stepOf(*step));
    return 0;
}

std::vector<Step> explain(const std::string& puzzle) {
    std::vector<Step> steps;
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_explain(puzzle.c_str(), keepStep, &steps, nullptr);
    }
    if (status != NONET_OK) raise(status);
    return steps;
}

// A Step; the mistakes as [(cell, digit)]: a wrong digit the cell holds, or the cell's answer
// that its candidates struck out; or None when the position is solved.
py::object hint(const std::string& puzzle, const std::optional<std::string>& position) {
    auto result = std::make_unique<nonet_hint_result>();
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_hint(puzzle.c_str(), position ? position->c_str() : nullptr, result.get());
    }
    if (status == NONET_OK) return py::cast(stepOf(result->step));
    if (status == NONET_SOLVED) return py::none();
    if (status == NONET_WRONG_DIGITS) {
        std::vector<CellDigit> mistakes;
        for (int k = 0; k < result->wrong_count; ++k) mistakes.emplace_back(result->wrong_cells[k], result->wrong_digits[k]);
        return py::cast(mistakes);
    }
    raise(status);
}

// The options of generate() and Generator, as the command line's.
struct Options {
    nonet_generate_options options;
    std::string level, symmetry;  // the texts options points at
};

void setOptions(Options* o, std::optional<unsigned> seed, const std::optional<std::string>& level,
                const std::optional<std::string>& symmetry, std::optional<int> n, int g) {
    nonet_generate_options_init(&o->options);
    if (seed) {
        o->options.seed = *seed;
        o->options.seed_given = 1;
    }
    if (n) {
        o->options.number_to_hide = *n;
        o->options.number_given = 1;
    }
    o->options.number_of_guesses = g;
    if (level) {
        o->level = *level;
        o->options.level = o->level.c_str();
    }
    if (symmetry) {
        o->symmetry = *symmetry;
        o->options.symmetry = o->symmetry.c_str();
    }
}

Puzzle puzzleOf(const nonet_puzzle& made) { return {made.puzzle, made.solution, made.seed, made.index}; }

Puzzle generate(std::optional<unsigned> seed, const std::optional<std::string>& level,
                const std::optional<std::string>& symmetry, std::optional<int> n, int g) {
    Options o;
    setOptions(&o, seed, level, symmetry, n, g);
    nonet_puzzle made;
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_generate(&o.options, &made);
    }
    if (status != NONET_OK) raise(status);
    return puzzleOf(made);
}

// A run of puzzles one after another, as `nonet -c` makes them: an iterator.
class Generator {
   public:
    Generator(std::optional<unsigned> seed, const std::optional<std::string>& level,
              const std::optional<std::string>& symmetry, std::optional<int> n, int g) {
        setOptions(&options_, seed, level, symmetry, n, g);
        if (const nonet_status status = nonet_generator_create(&options_.options, &generator_); status != NONET_OK)
            raise(status);
    }
    ~Generator() { nonet_generator_free(generator_); }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    Puzzle next() {
        nonet_puzzle made;
        nonet_status status;
        {
            py::gil_scoped_release unlocked;
            status = nonet_generator_next(generator_, &made);
        }
        if (status != NONET_OK) raise(status);
        return puzzleOf(made);
    }

   private:
    Options options_;
    nonet_generator* generator_ = nullptr;
};

std::string ratingText(double rating) {
    const int tenths = static_cast<int>(rating * 10 + 0.5);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

PYBIND11_MODULE(nonet, m) {
    m.doc() =
        "Make, solve, rate and explain 9x9 number-placement puzzles (sudoku).\n\n"
        "Grids are strings of 81 characters, row by row, '.' (or '0') for an empty cell; a puzzle\n"
        "may also be a line of the nonet command line's own output, text laid out for people (81\n"
        "cells with spaces, a board of -f grid), or a position with candidates: 729 characters,\n"
        "nine per cell, the digit d at place d where it is a candidate and '.' where it is not (a\n"
        "cell with one candidate holds it). Cells are 0..80 row by row.\n"
        "Ratings are on the Sudoku Explainer scale (7.2). Calls release the GIL.";
    m.attr("__version__") = nonet_version();

    py::class_<Rating>(m, "Rating", "A puzzle's rating.")
        .def_readonly("rating", &Rating::rating, "the Sudoku Explainer rating, as 7.2")
        .def_readonly("bounded", &Rating::bounded, "True when the work limit cut the path: a lower bound")
        .def_readonly("level", &Rating::level, "easy, medium, hard, expert or extreme")
        .def_readonly("technique", &Rating::technique, "the hardest step's technique, as -r names it")
        .def_readonly("technique_key", &Rating::techniqueKey, "a stable key for it, as 'hidden_pair'")
        .def("__repr__", [](const Rating& r) {
            return "Rating(" + ratingText(r.rating) + (r.bounded ? "+" : "") + ", " + r.level + ", '" + r.technique +
                   "')";
        });

    py::class_<Step>(m, "Step", "One step of a solving path.")
        .def_readonly("rating", &Step::rating)
        .def_readonly("technique", &Step::technique)
        .def_readonly("technique_key", &Step::techniqueKey)
        .def_readonly("text", &Step::text, "the line nonet -e prints for it")
        .def_readonly("placed", &Step::placed, "[(cell, digit)] it places")
        .def_readonly("removed", &Step::removed, "[(cell, digit)] candidates it removes")
        .def("__repr__", [](const Step& s) { return "Step('" + s.text + "')"; });

    py::class_<Puzzle>(m, "Puzzle", "A generated puzzle.")
        .def_readonly("puzzle", &Puzzle::puzzle)
        .def_readonly("solution", &Puzzle::solution)
        .def_readonly("seed", &Puzzle::seed, "the seed of the run that made it")
        .def_readonly("index", &Puzzle::index, "its place in the run, from 0")
        .def("__repr__", [](const Puzzle& p) { return "Puzzle('" + p.puzzle + "')"; });

    m.def("solve", &solve, py::arg("puzzle"),
          "The solution when the puzzle has exactly one, else None. ValueError: not a puzzle.");
    m.def("count", &count, py::arg("puzzle"), py::arg("limit") = 2,
          "The number of solutions, counted up to limit.");
    m.def("rate", &rate, py::arg("puzzle"),
          "The puzzle's Rating. ValueError: not a puzzle, or not exactly one solution.");
    m.def("explain", &explain, py::arg("puzzle"), "The solving path: a list of Step, as nonet -e gives it.");
    m.def("hint", &hint, py::arg("puzzle"), py::arg("position") = py::none(),
          "The next Step from the player's position (the puzzle with the digits placed, or a\n"
          "position with the player's own candidates; the bare puzzle when None): the first step\n"
          "explain() takes from it. When the position holds mistakes, a list of (cell, digit): the\n"
          "wrong digit a cell holds, or the answer the player struck out of a cell's candidates.\n"
          "None when the position is solved.");
    m.def("generate", &generate, py::kw_only(), py::arg("seed") = py::none(), py::arg("level") = py::none(),
          py::arg("symmetry") = py::none(), py::arg("n") = py::none(), py::arg("g") = 0,
          "One Puzzle, the one `nonet` prints for the same options (-s, -l, -y, -n, -g).");
    py::class_<Generator>(m, "Generator", "Puzzles one after another, as nonet -c makes them: an iterator.")
        .def(py::init<std::optional<unsigned>, const std::optional<std::string>&, const std::optional<std::string>&,
                      std::optional<int>, int>(),
             py::kw_only(), py::arg("seed") = py::none(), py::arg("level") = py::none(),
             py::arg("symmetry") = py::none(), py::arg("n") = py::none(), py::arg("g") = 0)
        .def("__iter__", [](Generator& g) -> Generator& { return g; })
        .def("__next__", &Generator::next);
    m.def(
        "levels",
        [] {
            const nonet_level* table = nullptr;
            const int count = nonet_levels(&table);
            std::vector<std::tuple<std::string, double, std::optional<double>>> levels;
            for (int k = 0; k < count; ++k)
                levels.emplace_back(table[k].name, ratingNumber(table[k].min_rating),
                                    k + 1 < count ? std::optional<double>(ratingNumber(table[k].max_rating)) : std::nullopt);
            return levels;
        },
        "The levels: (name, lowest rating, highest rating or None).");
}
