// Generation: the options of the command line (-s, -n, -g, -l, -y) read and checked, and
// runs that make puzzles one after another as `nonet -c` does. A run keeps its own random
// sequence and puts it in the calling thread's place only while it makes a puzzle, so that
// runs on one thread, or one run moved between threads, keep their sequences apart.
#include <strings.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "api/api.h"
#include "generator/generator.h"
#include "rater/rater.h"

namespace {

constexpr int defaultNumberToHide = 320;
constexpr std::size_t maxOptionText = 64;  // longer level or symmetry texts name nothing
// The longest technique name takes 64 characters ("Dynamic Contradiction Forcing Chains (+
// Multiple Forcing Chains)"); longer ones, spaces and all, name nothing.
constexpr std::size_t maxTechniqueText = 128;

struct SymmetryName {
    const char* name;
    Symmetry symmetry;
};
constexpr SymmetryName symmetryNames[] = {
    {"none", symmetryNone},     {"rotate180", symmetryRotate180}, {"rotate90", symmetryRotate90},
    {"mirror", symmetryMirror}, {"flip", symmetryFlip},           {"diagonal", symmetryDiagonal},
};

// Reads "D.D" or "DD.D" at `text`; returns the characters read (0: none) and the tenths.
int readTenths(const char* text, int* tenths) {
    int length = 0, whole = 0;
    while (length < 2 && std::isdigit(static_cast<unsigned char>(text[length])))
        whole = whole * 10 + (text[length++] - '0');
    if (length == 0 || text[length] != '.' || !std::isdigit(static_cast<unsigned char>(text[length + 1])))
        return 0;
    *tenths = whole * 10 + (text[length + 1] - '0');
    return length + 2;
}

// "MIN-MAX" or "MIN-". Returns false when `text` is neither.
bool readRange(const char* text, TenthsRange* range) {
    const int minLength = readTenths(text, &range->minTenths);
    if (minLength == 0 || text[minLength] != '-') return false;
    const char* rest = text + minLength + 1;
    if (*rest == '\0') {
        range->maxTenths = openTenths;
        return true;
    }
    const int maxLength = readTenths(rest, &range->maxTenths);
    return maxLength > 0 && rest[maxLength] == '\0';
}

static_assert(rater::levels[std::size(rater::levels) - 1].maxTenths == openTenths, "the last level is open");

bool readLevelName(const char* text, TenthsRange* range) {
    for (const rater::Level& level : rater::levels) {
        if (strcasecmp(text, level.name) != 0) continue;
        *range = {level.minTenths, level.maxTenths};
        return true;
    }
    return false;
}

nonet_status readLevel(const char* text, TenthsRange* range) {
    if (!readLevelName(text, range) && !readRange(text, range))
        return api::fail(NONET_INVALID_ARGUMENT,
                         "Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as 7.0-7.9)");
    if (range->minTenths > range->maxTenths)
        return api::fail(NONET_INVALID_ARGUMENT, "Level %s has its MIN above its MAX", text);
    if (!rangeHoldsARating(*range))
        return api::fail(NONET_INVALID_ARGUMENT, "Level %s holds no rating a puzzle can have", text);
    return NONET_OK;
}

nonet_status readSymmetry(const char* text, Symmetry* symmetry) {
    for (const SymmetryName& entry : symmetryNames) {
        if (strcasecmp(text, entry.name) != 0) continue;
        *symmetry = entry.symmetry;
        return NONET_OK;
    }
    return api::fail(NONET_INVALID_ARGUMENT, "Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal");
}

}  // namespace

// A run: its options as read, its random sequence and where it stands.
struct nonet_generator {
    char levelText[maxOptionText];
    char symmetryText[maxOptionText];
    char techniqueText[maxTechniqueText];
    bool shaped;             // -l, -y or -t: the puzzles come from makeShapedPuzzle
    ShapeRequest request;    // the shaped puzzles' request, or the plain target in its fields
    GenerateLimits limits;   // of the run's first puzzle; later ones are not bounded in grids
    unsigned seed;
    RandomState random;
    long made;               // puzzles made so far
    bool over;               // a puzzle was not found: the run is over
    int threads;             // asked for: worker threads of a shaped run
    ShapedWorkers* workers;  // started at the run's first shaped puzzle; null: the caller's thread alone
};

namespace {

// The run's options read into `run` (without its sequence). NONET_OK or the failure.
nonet_status readOptions(const nonet_generate_options& options, nonet_generator* run) {
    run->request = ShapeRequest{};
    run->levelText[0] = '\0';
    std::strcpy(run->symmetryText, "none");
    if (options.level != nullptr) {
        if (strnlen(options.level, maxOptionText) == maxOptionText)
            return readLevel("", &run->request.level);  // too long to be a level: the same message
        if (const nonet_status status = readLevel(options.level, &run->request.level); status != NONET_OK)
            return status;
        std::strcpy(run->levelText, options.level);
        run->request.levelAsked = true;
    }
    if (options.symmetry != nullptr) {
        if (strnlen(options.symmetry, maxOptionText) == maxOptionText ||
            readSymmetry(options.symmetry, &run->request.symmetry) != NONET_OK)
            return readSymmetry("", &run->request.symmetry);
        std::strcpy(run->symmetryText, options.symmetry);
    }
    run->techniqueText[0] = '\0';
    if (options.technique != nullptr) {
        if (strnlen(options.technique, maxTechniqueText) == maxTechniqueText)
            return api::readTechnique("", &run->request.techniques);  // too long to name one
        if (const nonet_status status = api::readTechnique(options.technique, &run->request.techniques);
            status != NONET_OK)
            return status;
        std::strcpy(run->techniqueText, options.technique);
    }
    // -y none alone is plain generate mode, byte for byte.
    const bool practice = run->request.techniques != 0;
    run->shaped = run->request.levelAsked || run->request.symmetry != symmetryNone || practice;
    run->request.numberToHide = options.number_given ? options.number_to_hide : defaultNumberToHide;
    run->request.targetAsked = options.number_given || (!run->request.levelAsked && !practice);
    run->request.numberOfGuesses = options.number_of_guesses;
    return NONET_OK;
}

// "No puzzle found for ...": the options the puzzles had to meet, as the command line words them.
nonet_status failNoPuzzle(const nonet_generator& run) {
    const ShapeRequest& r = run.request;
    if (!run.shaped) return api::fail(NONET_NO_PUZZLE_FOUND, "No puzzle found for -n %d -g %d", r.numberToHide, r.numberOfGuesses);
    if (!r.levelAsked && r.techniques == 0)
        return api::fail(NONET_NO_PUZZLE_FOUND, "No puzzle found for -n %d -g %d -y %s", r.numberToHide,
                         r.numberOfGuesses, run.symmetryText);
    // The options given along with the level; each part is short (its texts are checked).
    char number[24] = "", guesses[24] = "", symmetry[maxOptionText + 8] = "";
    if (r.targetAsked) std::snprintf(number, sizeof number, " -n %d", r.numberToHide);
    if (r.numberOfGuesses > 0) std::snprintf(guesses, sizeof guesses, " -g %d", r.numberOfGuesses);
    if (r.symmetry != symmetryNone) std::snprintf(symmetry, sizeof symmetry, " -y %s", run.symmetryText);
    if (r.techniques == 0)
        return api::fail(NONET_NO_PUZZLE_FOUND, "No puzzle found for -l %s%s%s%s", run.levelText, number,
                         guesses, symmetry);
    char level[maxOptionText + 8] = "";
    if (r.levelAsked) std::snprintf(level, sizeof level, " -l %s", run.levelText);
    return api::fail(NONET_NO_PUZZLE_FOUND, "No puzzle found for -t %s%s%s%s%s", run.techniqueText, level,
                     number, guesses, symmetry);
}

// -t with -l: the technique's ratings must meet the level.
nonet_status checkTechniqueInLevel(const nonet_generator& run) {
    const ShapeRequest& r = run.request;
    if (r.techniques == 0 || !r.levelAsked) return NONET_OK;
    const TenthsRange aim = practiceAim(r);
    if (aim.minTenths <= aim.maxTenths) return NONET_OK;
    char ratings[32];
    api::writeRatings(practiceRatings(r.techniques), ratings, sizeof ratings);
    return api::fail(NONET_INVALID_ARGUMENT, "Technique %s is rated %s, outside level %s", run.techniqueText,
                     ratings, run.levelText);
}

// No puzzle with fewer than 17 givens has one solution: a count whose nearest count the
// symmetry's orbits can make is above 64 can never be met.
bool countUnreachable(const nonet_generator& run) {
    const ShapeRequest& r = run.request;
    if (!r.targetAsked || r.numberToHide > 100) return false;
    if (!run.shaped) return r.numberToHide >= 65;
    Orbits orbits;
    orbitsOf(r.symmetry, &orbits);
    return reachableCount(orbits, r.numberToHide) > 64;
}

nonet_status checkOptions(const nonet_generate_options* options, nonet_generator* run) {
    if (options == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "options is NULL");
    if (const nonet_status status = readOptions(*options, run); status != NONET_OK) return status;
    if (const nonet_status status = checkTechniqueInLevel(*run); status != NONET_OK) return status;
    if (countUnreachable(*run)) return failNoPuzzle(*run);
    return NONET_OK;
}

// The complete grids a shaped puzzle of the run may try within `limits`.
int gridLimitOf(const nonet_generator& run, GenerateLimits limits) {
    if (run.request.techniques == 0) return limits.shapedGridsPerPuzzle;
    return limits.practiceGridsPerPuzzle != 0 ? limits.practiceGridsPerPuzzle
                                              : practiceGridBound(run.request.techniques);
}

// The run's first puzzle is bounded in the grids it may try: that ends runs whose target no
// puzzle meets. Once a puzzle was made the target is met now and then, so later puzzles go
// on as long as an unlucky one needs.
nonet_status makeNext(nonet_generator* run, nonet_puzzle* out) {
    const bool first = run->made == 0;
    int puzzle[api::cellCount], solution[api::cellCount];
    const RandomState callersRandom = threadRandom;
    threadRandom = run->random;
    int made;
    const GenerateLimits limits = first ? run->limits : withoutGridBound(run->limits);
    if (run->shaped) {
        run->request.ordinal = static_cast<std::uint64_t>(run->seed) + static_cast<std::uint64_t>(run->made);
        if (first && run->threads > 1) run->workers = startShapedWorkers(run->threads);
        made = makeShapedPuzzleOn(run->workers, run->request, gridLimitOf(*run, limits), puzzle, solution);
    } else {
        made = makePlainPuzzle(run->request.numberToHide, run->request.numberOfGuesses, limits, puzzle, solution);
    }
    run->random = threadRandom;
    threadRandom = callersRandom;
    if (made != 1) {
        run->over = true;
        return failNoPuzzle(*run);
    }
    api::writeGrid(puzzle, out->puzzle);
    api::writeGrid(solution, out->solution);
    out->seed = run->seed;
    out->index = run->made++;
    return NONET_OK;
}

void startRun(const nonet_generate_options& options, GenerateLimits limits, nonet_generator* run) {
    run->limits = limits;
    run->seed = options.seed_given ? options.seed : freshSeed();
    seedRandom(&run->random, run->seed);
    run->made = 0;
    run->over = false;
    run->threads = options.threads < mostWorkerThreads ? options.threads : mostWorkerThreads;
    run->workers = nullptr;
}

}  // namespace

nonet_status api::createGenerator(const nonet_generate_options* options, GenerateLimits limits,
                                  nonet_generator** generator) {
    if (generator == nullptr) return fail(NONET_INVALID_ARGUMENT, "generator is NULL");
    *generator = nullptr;
    nonet_generator run;
    if (const nonet_status status = checkOptions(options, &run); status != NONET_OK) return status;
    startRun(*options, limits, &run);
    *generator = new (std::nothrow) nonet_generator(run);
    if (*generator == nullptr) return fail(NONET_OUT_OF_MEMORY, "out of memory for a generator");
    return NONET_OK;
}

extern "C" {

NONET_API void nonet_generate_options_init(nonet_generate_options* options) {
    if (options == nullptr) return;
    *options = nonet_generate_options{};
    options->number_to_hide = defaultNumberToHide;
}

NONET_API nonet_status nonet_check_generate_options(const nonet_generate_options* options) {
    nonet_generator run;
    return checkOptions(options, &run);
}

NONET_API nonet_status nonet_generate(const nonet_generate_options* options, nonet_puzzle* puzzle) {
    if (puzzle == nullptr) return api::fail(NONET_INVALID_ARGUMENT, "puzzle is NULL");
    nonet_generator run;
    if (const nonet_status status = checkOptions(options, &run); status != NONET_OK) return status;
    startRun(*options, defaultGenerateLimits, &run);
    const nonet_status status = makeNext(&run, puzzle);
    stopShapedWorkers(run.workers);
    return status;
}

NONET_API nonet_status nonet_generator_create(const nonet_generate_options* options, nonet_generator** generator) {
    return api::createGenerator(options, defaultGenerateLimits, generator);
}

NONET_API nonet_status nonet_generator_next(nonet_generator* generator, nonet_puzzle* puzzle) {
    if (generator == nullptr || puzzle == nullptr)
        return api::fail(NONET_INVALID_ARGUMENT, "%s is NULL", generator == nullptr ? "generator" : "puzzle");
    if (generator->over) return failNoPuzzle(*generator);
    return makeNext(generator, puzzle);
}

NONET_API void nonet_generator_free(nonet_generator* generator) {
    if (generator == nullptr) return;
    stopShapedWorkers(generator->workers);
    delete generator;
}

}  // extern "C"
