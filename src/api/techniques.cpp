// The techniques as the library lists them for practice (-t): keys, names, ratings, what
// each looks like, and the reading of a technique as the command line gives it.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "api/api.h"
#include "rater/step.h"

namespace {

// What each technique looks like, in one line, in the order of nonet_technique.
constexpr const char* looks[] = {
    "the last empty cell of a row, column or block",
    "a digit with one place left in a block",
    "a digit with one place left in a row or column",
    "a digit confined to one line of a block, whose removal from the rest of the line leaves a single in a "
    "block",
    "a digit confined to one block of a line, whose removal from the rest of the block leaves a single",
    "two digits with the same two places in a unit: clearing those cells leaves a single",
    "a cell with one candidate left",
    "three digits confined to three cells of a unit: clearing them leaves a single",
    "a digit confined to one row or column of a block: the rest of that line loses it",
    "a digit confined to one block within a row or column: the rest of that block loses it",
    "two cells of a unit holding the same two digits only: the rest of the unit loses them",
    "a digit with two places in each of two rows, in the same two columns: those columns lose it elsewhere",
    "two digits with the same two places in a unit: those cells lose every other digit",
    "three cells of a unit holding three digits between them: the rest of the unit loses them",
    "an X-wing over three rows and three columns",
    "three digits with only three places in a unit: those cells lose every other digit",
    "a cell XY seeing cells XZ and YZ: a cell that sees both wings cannot be Z",
    "an XY-wing whose middle cell also holds Z: a cell that sees all three cannot be Z",
    "four cells in two rows, columns and blocks that would hold the same pair twice: what breaks that "
    "pattern stays",
    "a loop of six or more cells that would hold the same pair twice: what breaks it stays",
    "four cells of a unit holding four digits between them: the rest of the unit loses them",
    "an X-wing over four rows and four columns",
    "four digits with only four places in a unit, which must hold no digit yet",
    "every cell but one holds two candidates (a bivalue universal grave): the odd one must take its third",
    "two cells that see each other cannot take a pair of digits that would empty a cell they both see",
    "a chain of four links on one digit: its ends cannot both be false",
    "an alternating chain of links on one digit",
    "an alternating chain of links on one digit, longer than a turbot fish",
    "a closed loop of alternating links on one digit",
    "a closed loop of cells holding two candidates each",
    "a closed loop of links over cells and digits",
    "a chain of implications over cells and digits",
    "three cells, each two of which see each other or a shared cell, cannot take values that empty a cell",
    "assuming a digit in a cell leads, by chains, to a contradiction",
    "every candidate of one cell leads, by chains, to the same conclusion",
    "every place of a digit in a unit leads, by chains, to the same conclusion",
    "an assumption whose chains, using all they learn on the way, reach a contradiction",
    "both values of a candidate lead, by dynamic chains, to the same conclusion",
    "every candidate of a cell leads, by dynamic chains, to the same conclusion",
    "every place of a digit in a unit leads, by dynamic chains, to the same conclusion",
    "dynamic chains that also use the simple techniques on the way, reaching a contradiction",
    "both values of a candidate lead, by dynamic chains with simple techniques, to one conclusion",
    "every candidate of a cell leads, by dynamic chains with simple techniques, to one conclusion",
    "every place of a digit in a unit leads, by dynamic chains with simple techniques, to one conclusion",
    "dynamic chains whose own steps need forcing chains, reaching a contradiction",
    "both values of a candidate lead, by nested chains, to the same conclusion",
    "every candidate of a cell leads, by nested chains, to the same conclusion",
    "every place of a digit in a unit leads, by nested chains, to the same conclusion",
};
// There is one line for each technique, and the build fails when the counts differ.
static_assert(std::size(looks) == NONET_TECHNIQUE_COUNT);

// What a nested chain's name ends with, by the chains inside it: "(+ Forcing Chains)" and so on.
constexpr const char* nestedEndings[] = {" (+ Forcing Chains)", " (+ Multiple Forcing Chains)",
                                         " (+ Dynamic Forcing Chains)"};

// Nested chains are the last techniques in the numbering, so this one comparison finds them.
bool isNested(int technique) { return technique >= NONET_NESTED_CONTRADICTION_CHAIN; }

// The name -r prints for `technique`, without a subtype; a nested chain with the first of
// its endings. Static text.
const char* listedName(int technique) {
    // There is one buffer for each of the four nested chains, filled on first use and returned on
    // every later call.
    static char nested[4][NONET_TECHNIQUE_SIZE];
    const char* name = rater::techniqueName(static_cast<rater::Technique>(technique));
    if (!isNested(technique)) return name;
    char* text = nested[technique - NONET_NESTED_CONTRADICTION_CHAIN];
    if (text[0] == '\0') std::snprintf(text, NONET_TECHNIQUE_SIZE, "%s%s", name, nestedEndings[0]);
    return text;
}

nonet_technique_info infoOf(int technique) {
    const PracticeTechnique& practice = practiceTechnique(technique);
    // The level shown is the level of the technique's lowest rating.
    return {technique,
            nonet_technique_key(technique),
            listedName(technique),
            looks[technique],
            practice.ratings.minTenths,
            practice.ratings.maxTenths,
            nonet_level_of(practice.ratings.minTenths),
            practice.unreachable};
}

// The text lowered, with every run of spaces, hyphens and underscores made one '_' and
// none at the ends, into `out` (`size` bytes). False when it does not fit.
bool normalize(const char* text, char* out, std::size_t size) {
    std::size_t length = 0;
    bool separator = false;
    for (; *text != '\0'; ++text) {
        const char c = *text;
        if (c == ' ' || c == '-' || c == '_') {
            // A separator is only noted after some text has been written, so leading ones are
            // dropped. A '_' is only written before the next character, so trailing ones are
            // dropped too.
            separator = length > 0;
            continue;
        }
        // Room is checked for a possible '_', the character and the terminator. For example,
        // "Hidden-  Single " becomes "hidden_single".
        if (length + (separator ? 2 : 1) >= size) return false;
        if (separator) out[length++] = '_';
        separator = false;
        out[length++] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    out[length] = '\0';
    return true;
}

bool sameWords(const char* normalized, const char* text) {
    // The extra 32 bytes give room for a name with its nested ending.
    char other[NONET_TECHNIQUE_SIZE + 32];
    return normalize(text, other, sizeof other) && std::strcmp(normalized, other) == 0;
}

// The techniques `normalized` names: its key, or the name -r prints (a nested chain with
// any of its endings). Several techniques share a name: "Hidden Single" is three.
std::uint64_t techniquesNamed(const char* normalized) {
    std::uint64_t named = 0;
    // The result is a bit mask indexed by technique, which needs NONET_TECHNIQUE_COUNT to be at
    // most 64.
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        bool match = sameWords(normalized, nonet_technique_key(t));
        const char* name = rater::techniqueName(static_cast<rater::Technique>(t));
        // A nested chain is never matched by its bare name, only with one of its endings; every
        // technique can also be matched by its key.
        if (!isNested(t)) match = match || sameWords(normalized, name);
        for (const char* ending : nestedEndings) {
            char full[NONET_TECHNIQUE_SIZE + 32];
            std::snprintf(full, sizeof full, "%s%s", name, ending);
            match = match || (isNested(t) && sameWords(normalized, full));
        }
        if (match) named |= std::uint64_t{1} << t;
    }
    return named;
}

// "full_house, hidden_single_block, ...": the keys -t takes.
void listKeys(char* text, std::size_t size) {
    std::size_t length = 0;
    text[0] = '\0';
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        // Techniques that can never be a hardest step are left out of the list.
        if (practiceTechnique(t).unreachable != nullptr) continue;
        const int written = std::snprintf(text + length, size - length, "%s%s", length == 0 ? "" : ", ",
                                          nonet_technique_key(t));
        // When the next key does not fit, the list stops there, keeping the keys already written.
        if (written < 0 || static_cast<std::size_t>(written) >= size - length) return;
        length += static_cast<std::size_t>(written);
    }
}

}  // namespace

namespace api {

nonet_status readTechnique(const char* text, std::uint64_t* techniques) {
    char normalized[NONET_TECHNIQUE_SIZE + 32];
    *techniques = normalize(text, normalized, sizeof normalized) ? techniquesNamed(normalized) : 0;
    if (*techniques == 0) {
        char keys[1024];
        listKeys(keys, sizeof keys);
        return fail(NONET_INVALID_ARGUMENT, "Technique must be one of %s, or the name -r prints", keys);
    }
    // Techniques that can never be a hardest step are dropped from the match without a word, as
    // long as another match remains.
    for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) {
        const char* reason = practiceTechnique(t).unreachable;
        if ((*techniques >> t & 1) == 0 || reason == nullptr) continue;
        *techniques &= ~(std::uint64_t{1} << t);
        // The error is raised only when every match was one of these, and it gives the reason of
        // the last one dropped.
        if (*techniques == 0)
            return fail(NONET_INVALID_ARGUMENT, "Technique %s is never a puzzle's hardest step: %s", text,
                        reason);
    }
    return NONET_OK;
}

void writeRatings(TenthsRange range, char* text, std::size_t size) {
    // A range with no upper end reads "X.Y and up", a single value reads "X.Y", and any other
    // range reads like "4.2-5.5" for 42 to 55 tenths.
    if (range.maxTenths == openTenths)
        std::snprintf(text, size, "%d.%d and up", range.minTenths / 10, range.minTenths % 10);
    else if (range.minTenths == range.maxTenths)
        std::snprintf(text, size, "%d.%d", range.minTenths / 10, range.minTenths % 10);
    else
        std::snprintf(text, size, "%d.%d-%d.%d", range.minTenths / 10, range.minTenths % 10,
                      range.maxTenths / 10, range.maxTenths % 10);
}

}  // namespace api

extern "C" {

NONET_API int nonet_techniques(const nonet_technique_info** techniques) {
    struct Table {
        nonet_technique_info entries[NONET_TECHNIQUE_COUNT];
    };
    // The table is built once, on the first call, and the pointer handed out stays valid after
    // that.
    static const Table table = [] {
        Table made{};
        for (int t = 0; t < NONET_TECHNIQUE_COUNT; ++t) made.entries[t] = infoOf(t);
        return made;
    }();
    // A NULL argument just asks for the count.
    if (techniques != nullptr) *techniques = table.entries;
    return NONET_TECHNIQUE_COUNT;
}

}  // extern "C"
