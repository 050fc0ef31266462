// The Python module `nonet`: the C API of include/nonet.h in Python's terms. Grids are
// strings of 81 characters ('.' an empty cell), cells 0..80 row by row, ratings numbers
// (7.2). Every call releases the interpreter's lock while the library works, so Python
// threads rate and generate on all cores. Errors raise ValueError with the library's message
// (the command line's words), running out of memory MemoryError; an option of the wrong type
// TypeError, a number out of range ValueError, in the JavaScript module's words.
// Results (Puzzle, Rating, Step) are values: they compare equal field by field, hash alike,
// and pickle, so that they go through a process pool.
#include <pybind11/eval.h>
#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nonet.h"

namespace py = pybind11;

namespace {

// Fields of a nonet_rating in Python's terms: the rating in tenths becomes a number and the
// library's texts become owned strings; the defaulted == gives Python's __eq__ field by field.
struct Rating {
    double rating;
    bool bounded;
    std::string level, technique, techniqueKey;
    bool operator==(const Rating&) const = default;
};

using CellDigit = std::pair<int, int>;

// One line of a solving path, copied out of a nonet_step so that it outlives the library's call;
// placed and removed hold (cell, digit) pairs.
struct Step {
    double rating;
    std::string technique, techniqueKey, text;
    std::vector<CellDigit> placed, removed;
    bool hardest;  // explain(): the step the puzzle's rating comes from
    bool operator==(const Step&) const = default;
};

// A generated puzzle: the two 81-character grids, the run's seed and the puzzle's place in the
// run.
struct Puzzle {
    std::string puzzle, solution;
    unsigned seed;
    long index;
    bool operator==(const Puzzle&) const = default;
};

// Called only after the GIL is held again, since it builds a Python exception: out of memory
// becomes std::bad_alloc, which pybind11 turns into MemoryError, and every other status a
// ValueError with the library's last message.
[[noreturn]] void raise(nonet_status status) {
    if (status == NONET_OUT_OF_MEMORY) throw std::bad_alloc();
    throw py::value_error(nonet_last_message());
}

// The library counts ratings in tenths: 72 becomes 7.2.
double ratingNumber(int tenths) { return tenths / 10.0; }

// The int bounded becomes a bool, and each char pointer is copied into a std::string before the
// call returns.
Rating ratingOf(const nonet_rating& r) {
    return {ratingNumber(r.rating), r.bounded != 0, r.level, r.technique_name, nonet_technique_key(r.technique)};
}

// hardest starts false for every step; only explain() sets it, once the whole path is known.
Step stepOf(const nonet_step& s) {
    Step step{
        ratingNumber(s.rating), s.technique_name, nonet_technique_key(s.technique), s.text, {}, {}, false};
    for (int k = 0; k < s.placed_count; ++k) step.placed.emplace_back(s.placed[k].cell, s.placed[k].digit);
    for (int k = 0; k < s.removed_count; ++k) step.removed.emplace_back(s.removed[k].cell, s.removed[k].digit);
    return step;
}

// The lock is released only around the C call: inside the block nothing touches a Python object,
// and the status is kept for after the lock returns.
std::optional<std::string> solve(const std::string& puzzle) {
    char solution[NONET_GRID_SIZE];
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_solve(puzzle.c_str(), solution, sizeof solution);
    }
    // On success the buffer is read as a C string.
    if (status == NONET_OK) return std::string(solution);
    // No solution and several solutions both give None, as the docstring of solve() says; any
    // other status raises.
    if (status == NONET_NO_SOLUTION || status == NONET_SEVERAL_SOLUTIONS) return std::nullopt;
    // raise never returns, so no value is needed after it.
    raise(status);
}

// limit goes to the library as given; the count it gives back stops at limit.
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

// A rating the library marks as a lower bound is still a success here; only Rating.bounded tells
// it apart.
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

// The callback nonet_explain calls for each step, with the vector explain() passed as its user
// data; it runs without the GIL, so it must touch only C++ objects. It returns 0 for every step.
int keepStep(const nonet_step* step, void* steps) {
    static_cast<std::vector<Step>*>(steps)->push_back(stepOf(*step));
    return 0;
}

// The steps arrive through keepStep while the call runs; the rating comes back with them, naming
// by index the step it comes from.
std::vector<Step> explain(const std::string& puzzle) {
    std::vector<Step> steps;
    nonet_rating rating;
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        status = nonet_explain(puzzle.c_str(), keepStep, &steps, &rating);
    }
    if (status != NONET_OK) raise(status);
    // A negative index or one past the path marks no step, so every step keeps hardest false.
    if (rating.hardest_step >= 0 && static_cast<size_t>(rating.hardest_step) < steps.size())
        steps[static_cast<size_t>(rating.hardest_step)].hardest = true;
    return steps;
}

// A Step; the mistakes as [(cell, digit)]: a wrong digit the cell holds, or the cell's answer
// that its candidates struck out; or None when the position is solved.
py::object hint(const std::string& puzzle, const std::optional<std::string>& position) {
    // The result is allocated on the heap and freed when the function returns.
    auto result = std::make_unique<nonet_hint_result>();
    nonet_status status;
    {
        py::gil_scoped_release unlocked;
        // A position of None passes a null pointer, which the docstring of hint() reads as the
        // bare puzzle.
        status = nonet_hint(puzzle.c_str(), position ? position->c_str() : nullptr, result.get());
    }
    // Three outcomes give three Python types: a Step, None for a solved position, or a list of
    // mistakes.
    if (status == NONET_OK) return py::cast(stepOf(result->step));
    if (status == NONET_SOLVED) return py::none();
    if (status == NONET_WRONG_DIGITS) {
        std::vector<CellDigit> mistakes;
        // wrong_cells and wrong_digits are read as parallel arrays of wrong_count entries, paired
        // k with k.
        for (int k = 0; k < result->wrong_count; ++k) mistakes.emplace_back(result->wrong_cells[k], result->wrong_digits[k]);
        return py::cast(mistakes);
    }
    raise(status);
}

// The options of generate() and Generator, as the command line's.
struct Options {
    // The library's option block; its level, symmetry and technique pointers point into the
    // strings below, so an Options must live through the call that reads it, and a copy's pointers
    // would still point into the original's strings.
    nonet_generate_options options;
    std::string level, symmetry, technique;  // the texts options points at
};

// An integer option from `min` to `max`: TypeError for another type (bool included),
// ValueError out of range, in the words of the JavaScript module.
long long integerOption(const py::object& value, const char* name, long long min, long long max) {
    // Python's bool is a subclass of int, so True passes the first test; the second rejects it.
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value))
        throw py::type_error(std::string(name) + " must be an integer");
    int overflow = 0;
    // overflow is set when the value does not fit a long long, so a huge number gives the same
    // ValueError as one just out of range rather than an OverflowError.
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    if (overflow != 0 || number < min || number > max)
        throw py::value_error(std::string(name) + " must be an integer from " + std::to_string(min) + " to " +
                              std::to_string(max));
    return number;
}

// A text option, or none for None.
std::optional<std::string> textOption(const py::object& value, const char* name) {
    // None leaves the library's default in place.
    if (value.is_none()) return std::nullopt;
    if (!py::isinstance<py::str>(value)) throw py::type_error(std::string(name) + " must be a string");
    return value.cast<std::string>();
}

// The keyword arguments of generate() and Generator, read into `o`.
void setOptions(Options* o, const py::object& seed, const py::object& level, const py::object& symmetry,
                const py::object& n, const py::object& g, const py::object& technique) {
    // Filling the defaults first means every option left as None keeps the library's value;
    // seed_given and number_given tell the library which numbers were set.
    nonet_generate_options_init(&o->options);
    if (!seed.is_none()) {
        // The range 0..UINT_MAX makes the cast exact; a seed of -1 is a ValueError, not a wrap to
        // UINT_MAX.
        o->options.seed = static_cast<unsigned>(integerOption(seed, "seed", 0, UINT_MAX));
        o->options.seed_given = 1;
    }
    if (!n.is_none()) {
        // Only the int range is checked here; the library refuses values the command line refuses.
        o->options.number_to_hide = static_cast<int>(integerOption(n, "n", INT_MIN, INT_MAX));
        o->options.number_given = 1;
    }
    // g has no None: its Python default is 0, so it is always read.
    o->options.number_of_guesses = static_cast<int>(integerOption(g, "g", INT_MIN, INT_MAX));
    // The text is copied into the Options first and the pointer taken from that copy, which lives
    // as long as o.
    if (const std::optional<std::string> text = textOption(level, "level")) {
        o->level = *text;
        o->options.level = o->level.c_str();
    }
    if (const std::optional<std::string> text = textOption(symmetry, "symmetry")) {
        o->symmetry = *text;
        o->options.symmetry = o->symmetry.c_str();
    }
    if (const std::optional<std::string> text = textOption(technique, "technique")) {
        o->technique = *text;
        o->options.technique = o->technique.c_str();
    }
}

// The library's grid arrays are read as C strings and copied.
Puzzle puzzleOf(const nonet_puzzle& made) { return {made.puzzle, made.solution, made.seed, made.index}; }

Puzzle generate(const py::object& seed, const py::object& level, const py::object& symmetry,
                const py::object& n, const py::object& g, const py::object& technique) {
    // o stays on the stack through nonet_generate, so the pointers into its strings stay good.
    Options o;
    setOptions(&o, seed, level, symmetry, n, g, technique);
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
    // When create fails the constructor throws, so the destructor does not run.
    Generator(const py::object& seed, const py::object& level, const py::object& symmetry,
              const py::object& n, const py::object& g, const py::object& technique) {
        // options_ is a member, so its strings last as long as the generator.
        setOptions(&options_, seed, level, symmetry, n, g, technique);
        if (const nonet_status status = nonet_generator_create(&options_.options, &generator_); status != NONET_OK)
            raise(status);
    }
    ~Generator() { nonet_generator_free(generator_); }
    // A copy would share generator_, and both destructors would free it.
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // Each call gives the run's next puzzle; next() only returns or raises ValueError or
    // MemoryError, never StopIteration, so a for loop over a Generator ends only on an error or a
    // break.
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
    // Rounds to the nearest tenth and prints one decimal: 7.2 times 10 may come out as 71.99…,
    // plus 0.5 is 72.49…, cut to 72, giving "7.2" where to_string(7.2) would give "7.200000".
    const int tenths = static_cast<int>(rating * 10 + 0.5);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Each result as a tuple of its fields, and back: what pickling stores and hashing hashes.
py::tuple ratingState(const Rating& r) {
    // The field order here must match the indices ratingOfState reads back.
    return py::make_tuple(r.rating, r.bounded, r.level, r.technique, r.techniqueKey);
}

Rating ratingOfState(const py::tuple& t) {
    // A tuple of the wrong length raises std::runtime_error, which pybind11 turns into
    // RuntimeError.
    if (t.size() != 5) throw std::runtime_error("not a pickled Rating");
    return {t[0].cast<double>(), t[1].cast<bool>(), t[2].cast<std::string>(), t[3].cast<std::string>(),
            t[4].cast<std::string>()};
}

// Tuples of tuples, not lists, because the state is also hashed and a list inside a tuple cannot
// be hashed.
py::tuple cellDigits(const std::vector<CellDigit>& list) {
    py::tuple out(list.size());
    for (size_t k = 0; k < list.size(); ++k) out[k] = py::make_tuple(list[k].first, list[k].second);
    return out;
}

// Seven fields in order; stepOfState reads t[4] and t[5] back into vectors of pairs.
py::tuple stepState(const Step& s) {
    return py::make_tuple(s.rating, s.technique, s.techniqueKey, s.text, cellDigits(s.placed),
                          cellDigits(s.removed), s.hardest);
}

Step stepOfState(const py::tuple& t) {
    if (t.size() != 7) throw std::runtime_error("not a pickled Step");
    return {t[0].cast<double>(),
            t[1].cast<std::string>(),
            t[2].cast<std::string>(),
            t[3].cast<std::string>(),
            t[4].cast<std::vector<CellDigit>>(),
            t[5].cast<std::vector<CellDigit>>(),
            t[6].cast<bool>()};
}

// The same four fields, in the order puzzleOfState reads them back.
py::tuple puzzleState(const Puzzle& p) { return py::make_tuple(p.puzzle, p.solution, p.seed, p.index); }

Puzzle puzzleOfState(const py::tuple& t) {
    if (t.size() != 4) throw std::runtime_error("not a pickled Puzzle");
    // The seed was stored from an unsigned, so the cast back holds it.
    return {t[0].cast<std::string>(), t[1].cast<std::string>(), t[2].cast<unsigned>(), t[3].cast<long>()};
}

}  // namespace

// Registers the three result classes first, then the underscored bindings, then the Python
// wrappers that call them, then Generator.
PYBIND11_MODULE(nonet, m) {
    m.doc() =
        "Make, solve, rate and explain 9x9 number-placement puzzles (sudoku).\n\n"
        "Grids are strings of 81 characters, row by row, '.' (or '0') for an empty cell; a puzzle\n"
        "may also be a line of the nonet command line's own output, text laid out for people (81\n"
        "cells with spaces, a board of -f grid), or a position with candidates: 729 characters,\n"
        "nine per cell, the digit d at place d where it is a candidate and '.' where it is not (a\n"
        "cell with one candidate holds it). Cells are 0..80 row by row.\n"
        "Ratings are on the Sudoku Explainer scale (7.2). Calls release the GIL.";
    // The library's own version string.
    m.attr("__version__") = nonet_version();

    // Read-only attributes: a Rating cannot be changed, which keeps its hash stable.
    py::class_<Rating>(m, "Rating", "A puzzle's rating, as nonet -r gives it.")
        .def_readonly("rating", &Rating::rating, "the Sudoku Explainer rating, as 7.2")
        .def_readonly("bounded", &Rating::bounded, "True when the work limit cut the path: a lower bound")
        .def_readonly("level", &Rating::level, "easy, medium, hard, expert or extreme")
        .def_readonly("technique", &Rating::technique, "the hardest step's technique, as -r names it")
        .def_readonly("technique_key", &Rating::techniqueKey, "a stable key for it, as 'hidden_pair'")
        .def(py::self == py::self)
        .def("__hash__", [](const Rating& r) { return py::hash(ratingState(r)); })
        .def(py::pickle(&ratingState, &ratingOfState))
        .def("__repr__", [](const Rating& r) {
            // A "+" after the number marks a bounded rating, as in Rating(7.2+, …).
            return "Rating(" + ratingText(r.rating) + (r.bounded ? "+" : "") + ", " + r.level + ", '" + r.technique +
                   "')";
        });

    // Registered like Rating: read-only fields, equality, a hash of its state, and pickling
    // through stepState.
    py::class_<Step>(m, "Step", "One step of a solving path, as a line of nonet -e.")
        .def_readonly("rating", &Step::rating, "the step's rating on the Sudoku Explainer scale, as 3.4")
        .def_readonly("technique", &Step::technique, "its technique, as -e names it")
        .def_readonly("technique_key", &Step::techniqueKey,
                      "a stable key for the technique, as 'hidden_pair'")
        .def_readonly("text", &Step::text, "the line nonet -e prints for it")
        .def_readonly("placed", &Step::placed, "[(cell, digit)] it places")
        .def_readonly("removed", &Step::removed, "[(cell, digit)] candidates it removes")
        .def_readonly(
            "hardest", &Step::hardest,
            "True for the step of explain()'s path that the puzzle's rating comes from (one per path)")
        .def(py::self == py::self)
        .def("__hash__", [](const Step& step) { return py::hash(stepState(step)); })
        .def(py::pickle(&stepState, &stepOfState))
        .def("__repr__", [](const Step& step) { return "Step('" + step.text + "')"; });

    // Registered like Rating and Step: read-only fields, equality, a hash of its state, and
    // pickling through puzzleState.
    py::class_<Puzzle>(m, "Puzzle", "A generated puzzle.")
        .def_readonly("puzzle", &Puzzle::puzzle, "the puzzle: 81 characters, '.' an empty cell")
        .def_readonly("solution", &Puzzle::solution, "its solution: 81 digits")
        .def_readonly("seed", &Puzzle::seed, "the seed of the run that made it")
        .def_readonly("index", &Puzzle::index, "its place in the run, from 0")
        .def(py::self == py::self)
        .def("__hash__", [](const Puzzle& p) { return py::hash(puzzleState(p)); })
        .def(py::pickle(&puzzleState, &puzzleOfState))
        .def("__repr__", [](const Puzzle& p) { return "Puzzle('" + p.puzzle + "')"; });

    // The functions are Python functions over the bindings (the underscored names): a function
    // pybind11 2.10 makes cannot be pickled (its self is a capsule), and a process pool pickles
    // the function it maps (pool.map(nonet.rate, puzzles)); a Python function pickles by name.
    m.def("_solve", &solve, py::arg("puzzle"));
    // The underscored bindings take every argument by position; the defaults live in the Python
    // wrappers.
    m.def("_count", &count, py::arg("puzzle"), py::arg("limit"));
    m.def("_rate", &rate, py::arg("puzzle"));
    m.def("_explain", &explain, py::arg("puzzle"));
    m.def("_hint", &hint, py::arg("puzzle"), py::arg("position"));
    m.def("_generate", &generate, py::arg("seed"), py::arg("level"), py::arg("symmetry"), py::arg("n"),
          py::arg("g"), py::arg("technique"));
    // Each level becomes (name, lowest, highest); the last level gets None as its highest, with no
    // upper end.
    m.def("_levels", [] {
        const nonet_level* table = nullptr;
        // nonet_levels points table at its array and returns how many entries it has.
        const int count = nonet_levels(&table);
        std::vector<std::tuple<std::string, double, std::optional<double>>> levels;
        for (int k = 0; k < count; ++k)
            levels.emplace_back(
                table[k].name, ratingNumber(table[k].min_rating),
                k + 1 < count ? std::optional<double>(ratingNumber(table[k].max_rating)) : std::nullopt);
        return levels;
    });
    m.def("_techniques", [] {
        const nonet_technique_info* table = nullptr;
        const int count = nonet_techniques(&table);
        py::list techniques;
        for (int k = 0; k < count; ++k) {
            const nonet_technique_info& t = table[k];
            py::dict entry;
            entry["key"] = t.key;
            entry["name"] = t.name;
            entry["looks"] = t.looks;
            entry["min_rating"] = ratingNumber(t.min_rating);
            // A max_rating of 999 becomes None, which the docstring of techniques() reads as no
            // upper end.
            entry["max_rating"] = t.max_rating == 999 ? py::object(py::none()) : py::cast(ratingNumber(t.max_rating));
            entry["level"] = t.level;
            // A null unreachable becomes None: generate(technique=key) makes puzzles of that
            // technique.
            entry["unreachable"] = t.unreachable == nullptr ? py::object(py::none()) : py::cast(t.unreachable);
            techniques.append(entry);
        }
        return techniques;
    });
    // Run in the module's own dict, so the wrappers find _solve and the rest as globals, and the
    // module's __name__ becomes their __module__: pickle finds them as nonet.rate and so on.
    py::exec(R"(
def solve(puzzle):
    """The solution when the puzzle has exactly one, else None. ValueError: not a puzzle."""
    return _solve(puzzle)

def count(puzzle, limit=2):
    """The number of solutions, counted up to limit (limit meaning that many or more)."""
    return _count(puzzle, limit)

def rate(puzzle):
    """The puzzle's Rating. ValueError: not a puzzle, or not exactly one solution."""
    return _rate(puzzle)

def explain(puzzle):
    """The solving path: a list of Step, as nonet -e gives it; the step the rating comes
    from has hardest True."""
    return _explain(puzzle)

def hint(puzzle, position=None):
    """The next Step from the player's position (the puzzle with the digits placed, or a
    position with the player's own candidates; the bare puzzle when None): the first step
    explain() takes from it. When the position holds mistakes, a list of (cell, digit): the
    wrong digit a cell holds, or the answer the player struck out of a cell's candidates.
    None when the position is solved."""
    return _hint(puzzle, position)

def generate(*, seed=None, level=None, symmetry=None, n=None, g=0, technique=None):
    """One Puzzle, the one `nonet` prints for the same options (-s, -l, -y, -n, -g, -t); no
    seed draws one at random. technique: the puzzle's hardest step, by its key ('x_wing') or
    the name the rater prints ('X-Wing'). ValueError: options the command line refuses, or a
    number out of range; TypeError: an option of the wrong type."""
    return _generate(seed, level, symmetry, n, g, technique)

def levels():
    """The levels, easiest first: (name, lowest rating, highest rating or None)."""
    return _levels()

def techniques():
    """Every technique of the rater, easiest first, as a dict: key, name, looks (what it
    looks like), min_rating, max_rating (None: no upper end), level, and unreachable (None
    when generate(technique=key) makes puzzles of it, else why no puzzle has it as its
    hardest step)."""
    return _techniques()
)",
             m.attr("__dict__"));
    // Keyword-only, with the same defaults as generate(), g included; __iter__ returns the object
    // itself, so iterating consumes the one run.
    py::class_<Generator>(m, "Generator",
                          "Puzzles one after another, as nonet -c makes them: an iterator. The options of\n"
                          "generate(); the first N puzzles are the N lines of nonet -c N.")
        .def(py::init<const py::object&, const py::object&, const py::object&, const py::object&,
                      const py::object&, const py::object&>(),
             py::kw_only(), py::arg("seed") = py::none(), py::arg("level") = py::none(),
             py::arg("symmetry") = py::none(), py::arg("n") = py::none(), py::arg("g") = 0,
             py::arg("technique") = py::none())
        .def("__iter__", [](Generator& g) -> Generator& { return g; })
        .def("__next__", &Generator::next);
}
