// Rating, explaining and hints: the rater's results in the library's terms.
#include <bit>
#include <cstring>
#include <iterator>

#include "api/api.h"
#include "rater/rater.h"
#include "rater/step.h"
#include "rater/text.h"
#include "solver/solver.h"

namespace {

// Keys in the order of rater::Technique, which nonet_technique numbers alike.
constexpr const char* techniqueKeys[] = {
    "full_house", "hidden_single_block", "hidden_single_line", "direct_pointing", "direct_claiming",
    "direct_hidden_pair", "naked_single", "direct_hidden_triplet", "pointing", "claiming", "naked_pair",
    "x_wing", "hidden_pair", "naked_triplet", "swordfish", "hidden_triplet", "xy_wing", "xyz_wing",
    "unique_rectangle", "unique_loop", "naked_quad", "jellyfish", "hidden_quad", "bug",
    "aligned_pair_exclusion", "turbot_fish", "x_chain", "forcing_x_chain", "x_cycle", "y_cycle",
    "bidirectional_cycle", "forcing_chain", "aligned_triplet_exclusion", "nishio_forcing_chain",
    "cell_forcing_chain", "region_forcing_chain", "dynamic_contradiction_chain", "dynamic_double_chain",
    "dynamic_cell_chain", "dynamic_region_chain", "dynamic_plus_contradiction_chain",
    "dynamic_plus_double_chain", "dynamic_plus_cell_chain", "dynamic_plus_region_chain",
    "nested_contradiction_chain", "nested_double_chain", "nested_cell_chain", "nested_region_chain",
};
static_assert(std::size(techniqueKeys) == static_cast<size_t>(rater::Technique::count));
static_assert(NONET_TECHNIQUE_COUNT == static_cast<int>(rater::Technique::count));
static_assert(NONET_HIDDEN_SINGLE_LINE == static_cast<int>(rater::Technique::hiddenSingleLine));
static_assert(NONET_ALIGNED_PAIR_EXCLUSION == static_cast<int>(rater::Technique::alignedPairExclusion));
static_assert(NONET_TURBOT_FISH == static_cast<int>(rater::Technique::turbotFish));
static_assert(NONET_NISHIO_FORCING_CHAIN == static_cast<int>(rater::Technique::nishioForcingChain));
static_assert(NONET_DYNAMIC_PLUS_CONTRADICTION_CHAIN == static_cast<int>(rater::Technique::dynamicPlusContradictionChain));
static_assert(NONET_NESTED_REGION_CHAIN == static_cast<int>(rater::Technique::nestedRegionChain));

// Copies `from` into `to` (`size` bytes), cut to fit.
void copyText(char* to, std::size_t size, const char* from) {
    // strnlen stops at size - 1, so `size` must be at least 1 and one byte always stays for the
    // terminator. For example, size 8 and "hidden_single" give length 7, so "hidden_" is copied
    // and then the terminator.
    const std::size_t length = strnlen(from, size - 1);
    std::memcpy(to, from, length);
    to[length] = '\0';
}

void toApiRating(const rater::Rating& from, nonet_rating* to) {
    // The rating stays in tenths, as the rater gives it, and the level name is looked up from
    // those same tenths.
    to->rating = from.tenths;
    to->bounded = from.bounded ? 1 : 0;
    to->level = rater::levelName(from.tenths);
    // When the rater found no hardest technique, the caller gets NONET_TECHNIQUE_NONE instead of a
    // technique number.
    to->technique = from.hasHardest ? static_cast<int>(from.hardest) : NONET_TECHNIQUE_NONE;
    copyText(to->technique_name, sizeof to->technique_name, from.technique);
    to->hardest_step = from.hardestStep;
}

void toApiStep(const rater::Step& from, const char* line, nonet_step* to) {
    to->rating = from.rating;
    to->technique = static_cast<int>(from.technique);
    // The name comes from the step, through nameStep, so it can be more specific than the
    // technique alone; the text is the rater's line, cut to fit the buffer.
    rater::nameStep(from, to->technique_name, sizeof to->technique_name);
    copyText(to->text, sizeof to->text, line);
    // A step places at most one digit, and a negative placedCell means it placed none.
    to->placed_count = 0;
    if (from.placedCell >= 0) to->placed[to->placed_count++] = {from.placedCell, from.placedDigit};
    // Removals are listed by cell in ascending order and, within a cell, by ascending digit, one
    // entry for each digit bit set in that cell's removal mask.
    to->removed_count = 0;
    for (int cell = 0; cell < api::cellCount; ++cell)
        for (int digit = 1; digit <= 9; ++digit)
            if (from.removed[cell] & rater::digitBit(digit)) to->removed[to->removed_count++] = {cell, digit};
}

// Why the rater gave no rating: the puzzle's solution count, or its memory.
nonet_status failedRating(int rateStatus, const api::Position& position) {
    // Running out of memory is reported as it is; every other failure is explained by how many
    // solutions the puzzle has.
    if (rateStatus == rater::rateNoMemory)
        return api::fail(NONET_OUT_OF_MEMORY, "out of memory for the rater");
    int solution[api::cellCount];
    // Counting stops at 2; a count of zero goes through as zero and any other count as 2, which
    // statusOfSolutionCount turns into the status returned.
    return api::statusOfSolutionCount(position,
                                      api::countPositionSolutions(position, 2, solution) == 0 ? 0 : 2);
}

// A rating that stopped at a bound still counts as a result; any other status goes to
// failedRating.
bool succeeded(int rateStatus) { return rateStatus == rater::rateDone || rateStatus == rater::rateBounded; }

// The state forwardStep gets through the rater's void pointer: the caller's callback and context,
// and one step buffer that each step overwrites.
struct ExplainCall {
    nonet_step_callback onStep;
    void* context;
    nonet_step step;
};

bool forwardStep(const rater::Step& step, const char* line, void* context) {
    auto* call = static_cast<ExplainCall*>(context);
    // With no callback the rater is told to go on, so nonet_explain still rates the puzzle.
    if (call->onStep == nullptr) return true;
    toApiStep(step, line, &call->step);
    // A non-zero return from the callback goes back to the rater as false.
    return call->onStep(&call->step, call->context) == 0;
}

// True when a peer of `cell` holds `digit` in `reached`.
bool peerHolds(const api::Position& reached, int cell, int digit) {
    for (int other = 0; other < api::cellCount; ++other) {
        // Two cells share a block when they are in the same band (cell / 27) and the same stack
        // (cell % 9 / 3); for example, cell 40 (r5c5) is in band 1 and stack 1.
        const bool peer = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                          (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3);
        if (peer && other != cell && reached.values[other] == digit) return true;
    }
    return false;
}

// The player's mistakes in `reached` into `result`: the cells holding a digit that is not the
// solution's (that digit), and, when the player gave candidates, the cells whose candidates
// lost the solution's digit (that digit), ascending; not those whose answer a peer's wrong
// digit rules out, where the mistake is that digit. Returns how many.
int findMistakes(const api::Position& reached, const std::uint16_t* candidates, const int* solution,
                 nonet_hint_result* result) {
    result->wrong_count = 0;
    for (int cell = 0; cell < api::cellCount; ++cell) {
        const int held = reached.values[cell];
        // The solution's digit is struck out when its bit is clear, and bit digit-1 stands for
        // digit; for example, for digit 5 the mask is tested with >> 4.
        const bool struckOut = reached.hasCandidates && held == 0 &&
                               (candidates[cell] >> (solution[cell] - 1) & 1u) == 0 &&
                               !peerHolds(reached, cell, solution[cell]);
        if ((held == 0 || held == solution[cell]) && !struckOut) continue;
        result->wrong_cells[result->wrong_count] = cell;
        // A wrong digit is reported as that digit, and a struck-out cell as the solution's digit
        // it lost.
        result->wrong_digits[result->wrong_count++] = held != 0 ? held : solution[cell];
    }
    return result->wrong_count;
}

// NONET_WRONG_DIGITS with a message that counts the mistakes: the digits that are not the
// solution's, and the answers struck out (the first named).
nonet_status failMistakes(const api::Position& reached, const nonet_hint_result& result) {
    int firstStruck = -1;
    // Struck-out entries are the ones whose cell is empty; the loop keeps the first of them, which
    // is the one with the lowest cell.
    for (int k = 0; k < result.wrong_count && firstStruck < 0; ++k)
        if (reached.values[result.wrong_cells[k]] == 0) firstStruck = k;
    const int wrong = result.wrong_count;
    // With only wrong digits the message counts them, and "is" or "are" follows the count.
    if (firstStruck < 0)
        return api::fail(NONET_WRONG_DIGITS, "%d digit%s of the position %s not the solution's", wrong,
                         wrong == 1 ? "" : "s", wrong == 1 ? "is" : "are");
    const int cell = result.wrong_cells[firstStruck];
    return api::fail(NONET_WRONG_DIGITS,
                     "%d mistake%s in the position: the answer %d of r%dc%d is struck out%s", wrong,
                     wrong == 1 ? "" : "s", result.wrong_digits[firstStruck], cell / 9 + 1, cell % 9 + 1,
                     wrong == 1 ? "" : ", and more");
}

// NONET_OK when `position` keeps every given of `puzzle`, else the cell that it changes.
nonet_status checkGivensKept(const int* puzzle, const api::Position& position) {
    // Only the first changed given is reported, scanning cells in ascending order.
    for (int cell = 0; cell < api::cellCount; ++cell) {
        if (puzzle[cell] == 0 || position.values[cell] == puzzle[cell]) continue;
        // Showing an empty cell that still allows the given, or has no candidates at all, counts
        // as erasing it; a cell whose candidates have lost the given counts as changing it.
        const bool erased =
            position.values[cell] == 0 &&
            (!position.hasCandidates || (position.candidates[cell] >> (puzzle[cell] - 1) & 1u) != 0);
        return api::fail(NONET_INVALID_ARGUMENT, "position %s the given %d at r%dc%d",
                         erased ? "erases" : "changes", puzzle[cell], cell / 9 + 1, cell % 9 + 1);
    }
    return NONET_OK;
}

// The player's position as candidates: read from `position` (NULL: the bare puzzle), whose
// givens must be the puzzle's; digits alone have the candidates they leave.
nonet_status readPlayerPosition(const api::Position& puzzle, const char* position, api::Position* reached,
                                std::uint16_t* candidates) {
    *reached = puzzle;
    // Starting from the puzzle makes a NULL position mean the bare puzzle; readPosition replaces
    // it when there is text.
    if (position != nullptr) {
        if (const nonet_status status = api::readPosition(position, reached); status != NONET_OK)
            return status;
    }
    if (const nonet_status status = checkGivensKept(puzzle.values, *reached); status != NONET_OK) return status;
    // Candidates given by the player are kept as they are; with digits only, they are worked out
    // from the digits.
    api::candidatesOf(*reached, candidates);
    return NONET_OK;
}

bool isSolved(const std::uint16_t* candidates, const int* solution) {
    for (int cell = 0; cell < api::cellCount; ++cell)
        if (candidates[cell] != 1u << (solution[cell] - 1)) return false;
    return true;
}

}  // namespace

extern "C" {

NONET_API const char* nonet_technique_key(int technique) {
    // Having no technique maps to an empty key, not NULL; NULL is kept for numbers out of range.
    if (technique == NONET_TECHNIQUE_NONE) return "";
    if (technique < 0 || technique >= NONET_TECHNIQUE_COUNT) return nullptr;
    return techniqueKeys[technique];
}

NONET_API nonet_status nonet_rate(const char* puzzle, nonet_rating* rating) {
    if (rating == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "rating is NULL");
    api::Position position;
    if (const nonet_status status = api::readPosition(puzzle, &position); status != NONET_OK) return status;
    rater::Rating rated;
    // A position with candidates is rated from those candidates, and a plain puzzle from its
    // digits.
    const int status = position.hasCandidates ? rater::ratePosition(position.candidates, &rated)
                                              : rater::ratePuzzle(position.values, &rated);
    // On failure `rating` is left untouched.
    if (!succeeded(status)) return failedRating(status, position);
    toApiRating(rated, rating);
    return NONET_OK;
}

NONET_API nonet_status nonet_explain(const char* puzzle, nonet_step_callback on_step, void* context,
                                     nonet_rating* rating) {
    api::Position position;
    if (const nonet_status status = api::readPosition(puzzle, &position); status != NONET_OK) return status;
    // The step buffer starts zeroed; forwardStep fills it before each callback.
    ExplainCall call{on_step, context, {}};
    rater::Rating rated;
    const int status = position.hasCandidates
                           ? rater::explainPosition(position.candidates, &rated, forwardStep, &call)
                           : rater::explainPuzzle(position.values, &rated, forwardStep, &call);
    if (!succeeded(status)) return failedRating(status, position);
    // The rating is optional here, because callers may only want the steps.
    if (rating != nullptr) toApiRating(rated, rating);
    return NONET_OK;
}

NONET_API nonet_status nonet_hint(const char* puzzle, const char* position, nonet_hint_result* result) {
    if (result == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "result is NULL");
    // wrong_count is cleared first, so a failure before findMistakes still leaves it at 0.
    result->wrong_count = 0;
    api::Position start;
    int solution[api::cellCount];
    if (const nonet_status status = api::readPosition(puzzle, &start); status != NONET_OK) return status;
    // The hint goes on only when the count, stopped at 2, gives NONET_OK; the solution that
    // counting filled is then the reference for mistakes and for the next step.
    if (const nonet_status status = api::statusOfSolutionCount(
            start, static_cast<int>(api::countPositionSolutions(start, 2, solution)));
        status != NONET_OK)
        return status;
    api::Position player;
    std::uint16_t reached[api::cellCount];
    if (const nonet_status status = readPlayerPosition(start, position, &player, reached); status != NONET_OK)
        return status;
    // Mistakes are checked before solved, so a position whose candidates look finished but contain
    // wrong digits reports those digits.
    if (findMistakes(player, reached, solution, result) > 0) return failMistakes(player, *result);
    if (isSolved(reached, solution)) return api::fail(NONET_SOLVED, "position is solved");
    rater::Step step;
    // The rater is given the player's candidates only when the player wrote them; otherwise it
    // gets NULL and works from the digits.
    const int status = rater::nextStepFrom(player.values, player.hasCandidates ? reached : nullptr, solution, &step);
    if (status == rater::rateNoMemory) return api::fail(NONET_OUT_OF_MEMORY, "out of memory for the rater");
    // Every status other than rateDone, a bounded one included, means no step.
    if (status != rater::rateDone) return api::fail(NONET_NO_STEP_FOUND, "no step found within the work limit");
    char line[NONET_STEP_TEXT_SIZE];
    rater::describeStep(step, line, sizeof line);
    toApiStep(step, line, &result->step);
    return NONET_OK;
}

NONET_API int nonet_levels(const nonet_level** levels) {
    // The table is built at compile time from rater::levels, so the names and ranges stay in step
    // with the rater.
    static constexpr nonet_level table[] = {
        {rater::levels[0].name, rater::levels[0].minTenths, rater::levels[0].maxTenths},
        {rater::levels[1].name, rater::levels[1].minTenths, rater::levels[1].maxTenths},
        {rater::levels[2].name, rater::levels[2].minTenths, rater::levels[2].maxTenths},
        {rater::levels[3].name, rater::levels[3].minTenths, rater::levels[3].maxTenths},
        {rater::levels[4].name, rater::levels[4].minTenths, rater::levels[4].maxTenths},
    };
    static_assert(std::size(table) == std::size(rater::levels));
    // A NULL `levels` just asks how many levels there are.
    if (levels != nullptr) *levels = table;
    return static_cast<int>(std::size(table));
}

NONET_API const char* nonet_level_of(int rating) { return rater::levelName(rating); }

// Frees the memory the rater keeps for the calling thread.
NONET_API void nonet_release_thread_memory(void) { rater::releaseThreadMemory(); }

}  // extern "C"
