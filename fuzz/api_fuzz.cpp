// Fuzzes every function of the C API (include/nonet.h) with arbitrary bytes and options, as a
// program would call them. The first byte chooses the function and a few of its arguments;
// the rest is text: the puzzle, and after the first line end a second text (the position of
// a hint, the level of a generation), and after the next its symmetry, and after the next
// its technique. Nothing may crash,
// and every answer is checked with the test-only counter: a solution must be the only one, a
// count the counter's, a rating in range with its level, an explained path's placements and
// removals must agree with the solution and fill the grid, a hint's step must agree with it,
// a generated puzzle must have exactly one solution, and its hardest step must be the
// technique asked. NULL pointers and short buffers are
// tried too, and must give NONET_INVALID_ARGUMENT.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "api/api.h"
#include "nonet.h"
#include "support/counter.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

// The puzzle `text` holds, as the library reads it; false when it holds none.
// `s` as far as a C string holding it goes: up to its first NUL.
std::string upToNul(const std::string& s) { return s.substr(0, s.find('\0')); }

bool readBack(const std::string& text, Grid* grid) {
    char cells[NONET_GRID_SIZE];
    if (nonet_read_puzzle(text.data(), text.size(), cells, sizeof cells) != NONET_OK) return false;
    check(std::strlen(cells) == 81);
    *grid = gridFromText(cells);
    return true;
}

// The position `text` holds with each cell's candidates, as the library reads it; "" when it
// holds none or is a puzzle without candidates.
std::string positionOf(const std::string& text) {
    char position[NONET_POSITION_SIZE];
    int hasCandidates = -1;
    if (nonet_read_position(text.data(), text.size(), position, sizeof position, &hasCandidates) != NONET_OK) return "";
    check(std::strlen(position) == 729 && (hasCandidates == 0 || hasCandidates == 1));
    return hasCandidates ? position : "";
}

// What the counter says of `text`'s puzzle, within a position's candidates: -1 no puzzle,
// else 0, 1 or 2 (two or more), up to `limit`.
int solutionsOf(const std::string& text, Grid* only, int limit = 2) {
    Grid puzzle{};
    if (!readBack(text, &puzzle)) return -1;
    const std::string position = positionOf(text);
    return position.empty() ? countSolutions(puzzle, limit, only) : countSolutionsWithin(position, limit, only);
}

void fuzzSolve(const std::string& text, bool shortBuffer) {
    char solution[NONET_GRID_SIZE];
    const nonet_status status = nonet_solve(text.c_str(), solution, shortBuffer ? 81 : sizeof solution);
    if (shortBuffer) return check(status == NONET_INVALID_ARGUMENT);
    Grid only{};
    const int solutions = solutionsOf(text, &only);
    switch (solutions) {
        case -1: return check(status == NONET_NOT_A_PUZZLE);
        case 0: return check(status == NONET_NO_SOLUTION);
        case 1: return check(status == NONET_OK && gridFromText(solution) == only);
        default: return check(status == NONET_SEVERAL_SOLUTIONS);
    }
}

void fuzzCount(const std::string& text, long limit) {
    long count = -1;
    const nonet_status status = nonet_count(text.c_str(), limit, &count);
    const int solutions = solutionsOf(text, nullptr, static_cast<int>(limit));
    if (solutions < 0) return check(status == NONET_NOT_A_PUZZLE);
    check(status == NONET_OK && count == solutions);
}

void checkRating(const nonet_rating& rating) {
    check(rating.rating >= 0 && rating.rating <= 119);
    check(std::strcmp(rating.level, nonet_level_of(rating.rating)) == 0);
    check((rating.technique == NONET_TECHNIQUE_NONE) == (rating.rating == 0));
    check(nonet_technique_key(rating.technique) != nullptr);
}

void fuzzRate(const std::string& text) {
    nonet_rating rating;
    const nonet_status status = nonet_rate(text.c_str(), &rating);
    Grid only{};
    if (solutionsOf(text, &only) != 1) return check(status != NONET_OK);
    check(status == NONET_OK);
    checkRating(rating);
}

// Replays an explained path on the puzzle, checking each step against the solution.
struct Replay {
    Grid grid, solution;
    int steps, stopAfter;
};

int replayStep(const nonet_step* step, void* context) {
    Replay& replay = *static_cast<Replay*>(context);
    check(step->placed_count + step->removed_count > 0 && step->placed_count <= 1);
    for (int k = 0; k < step->removed_count; ++k)
        check(replay.solution[static_cast<size_t>(step->removed[k].cell)] != step->removed[k].digit);
    for (int k = 0; k < step->placed_count; ++k) {
        const nonet_cell_digit placed = step->placed[k];
        check(replay.solution[static_cast<size_t>(placed.cell)] == placed.digit);
        replay.grid[static_cast<size_t>(placed.cell)] = placed.digit;
    }
    check(std::strlen(step->text) > 0);
    return ++replay.steps == replay.stopAfter;
}

void fuzzExplain(const std::string& text, int stopAfter) {
    Replay replay{};
    replay.stopAfter = stopAfter;
    nonet_rating rating;
    const int solutions = solutionsOf(text, &replay.solution);
    if (solutions == 1) readBack(text, &replay.grid);
    const nonet_status status = nonet_explain(text.c_str(), replayStep, &replay, &rating);
    if (solutions != 1) return check(status != NONET_OK && replay.steps == 0);
    check(status == NONET_OK);
    checkRating(rating);
    if (stopAfter == 0 && !rating.bounded) check(replay.grid == replay.solution);
}

int keepFirstText(const nonet_step* step, void* context) {
    *static_cast<std::string*>(context) = step->text;
    return 1;
}

// A hint's mistakes are wrong digits the position holds, or answers struck out of a cell's
// candidates (only when the player gave them); its step is the position's first on -e.
void fuzzHint(const std::string& text, const std::string& position, bool withPosition) {
    nonet_hint_result hint;
    const nonet_status status = nonet_hint(text.c_str(), withPosition ? position.c_str() : nullptr, &hint);
    Grid solution{};
    if (solutionsOf(text, &solution) != 1) return check(status != NONET_OK);
    const std::string& reached = withPosition ? position : text;
    Grid at{};
    if (!readBack(reached, &at)) return check(status == NONET_NOT_A_PUZZLE);
    const std::string places = positionOf(reached);
    if (status == NONET_WRONG_DIGITS) {
        check(hint.wrong_count > 0);
        for (int k = 0; k < hint.wrong_count; ++k) {
            const size_t cell = static_cast<size_t>(hint.wrong_cells[k]);
            const int digit = hint.wrong_digits[k];
            if (at[cell] != 0) {
                check(digit == at[cell] && digit != solution[cell]);
            } else {
                check(!places.empty() && digit == solution[cell] && places[9 * cell + static_cast<size_t>(digit) - 1] == '.');
            }
        }
    } else if (status == NONET_OK) {
        Replay replay{};
        replay.solution = solution;
        replayStep(&hint.step, &replay);
        std::string first;
        check(nonet_explain(reached.c_str(), keepFirstText, &first, nullptr) == NONET_OK);
        check(first == hint.step.text);
    }
}

// Generation with the limits turned down, so that every input stays quick.
void fuzzGenerate(const uint8_t* data, size_t size, const std::string& level, const std::string& symmetry,
                  const std::string& technique, int flags) {
    if (size < 4) return;
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed = static_cast<unsigned>(data[0] | data[1] << 8);
    options.seed_given = 1;
    options.number_to_hide = static_cast<int8_t>(data[2]) + 60;
    options.number_given = flags & 1;
    options.number_of_guesses = data[3] % 4;
    options.level = flags & 2 ? level.c_str() : nullptr;
    options.symmetry = flags & 4 ? symmetry.c_str() : nullptr;
    options.technique = flags & 8 ? technique.c_str() : nullptr;
    nonet_generator* generator = nullptr;
    if (api::createGenerator(&options, GenerateLimits{2, 2, 2, 2}, &generator) != NONET_OK)
        return check(generator == nullptr);
    nonet_puzzle made;
    if (nonet_generator_next(generator, &made) == NONET_OK) {
        Grid only{};
        check(countSolutions(gridFromText(made.puzzle), 2, &only) == 1);
        check(only == gridFromText(made.solution) && made.index == 0 && made.seed == options.seed);
        std::uint64_t asked = 0;
        nonet_rating rating;
        if (options.technique != nullptr && api::readTechnique(options.technique, &asked) == NONET_OK)
            check(nonet_rate(made.puzzle, &rating) == NONET_OK && (asked >> rating.technique & 1) != 0);
    }
    nonet_generator_free(generator);
}

void tryNullArguments() {
    char grid[NONET_GRID_SIZE];
    long count;
    nonet_rating rating;
    check(nonet_solve(nullptr, grid, sizeof grid) == NONET_INVALID_ARGUMENT);
    check(nonet_read_puzzle(nullptr, 81, grid, sizeof grid) == NONET_INVALID_ARGUMENT);
    check(nonet_read_position(nullptr, 81, grid, sizeof grid, nullptr) == NONET_INVALID_ARGUMENT);
    check(nonet_read_position("", 0, nullptr, NONET_POSITION_SIZE, nullptr) == NONET_INVALID_ARGUMENT);
    check(nonet_count(nullptr, 2, &count) == NONET_INVALID_ARGUMENT);
    check(nonet_rate(nullptr, &rating) == NONET_INVALID_ARGUMENT);
    check(nonet_explain(nullptr, nullptr, nullptr, nullptr) == NONET_INVALID_ARGUMENT);
    check(nonet_hint(nullptr, nullptr, nullptr) == NONET_INVALID_ARGUMENT);
    check(nonet_generate(nullptr, nullptr) == NONET_INVALID_ARGUMENT);
    check(nonet_generator_next(nullptr, nullptr) == NONET_INVALID_ARGUMENT);
    check(nonet_check_generate_options(nullptr) == NONET_INVALID_ARGUMENT);
    nonet_generator_free(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t choice = data[0], argument = data[1];
    const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const size_t firstEnd = rest.find('\n');
    // The first two lines go to the library as C strings: what it reads of them ends at a NUL,
    // and so must what the checks read.
    const std::string text = upToNul(rest.substr(0, firstEnd));
    const std::string second = firstEnd == std::string::npos ? "" : rest.substr(firstEnd + 1);
    const std::string third = second.substr(second.find('\n') == std::string::npos ? second.size() : second.find('\n') + 1);
    const std::string fourth = third.substr(third.find('\n') == std::string::npos ? third.size() : third.find('\n') + 1);
    switch (choice % 8) {
        case 0: fuzzSolve(text, argument & 1); break;
        case 1: fuzzCount(text, 1 + argument % 64); break;
        case 2: fuzzRate(text); break;
        case 3: fuzzExplain(text, argument % 4); break;
        case 4: fuzzHint(text, upToNul(second.substr(0, second.find('\n'))), argument & 1); break;
        case 5:
            fuzzGenerate(data + 1, size - 1, second.substr(0, second.find('\n')), third.substr(0, third.find('\n')),
                         fourth, argument);
            break;
        case 6: {
            char grid[NONET_GRID_SIZE], position[NONET_POSITION_SIZE];
            nonet_read_puzzle(rest.data(), rest.size(), grid, argument % (NONET_GRID_SIZE + 8));
            int hasCandidates = 0;
            if (nonet_read_position(rest.data(), rest.size(), position, argument & 1 ? 729 : sizeof position, &hasCandidates) ==
                NONET_OK)
                check(std::strlen(position) == 729 && (argument & 1) == 0);
            break;
        }
        default: tryNullArguments();
    }
    return 0;
}
