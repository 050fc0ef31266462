// The values of -l (a level name or a rating range) and -y (a symmetry name).
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <iterator>

#include "driver/driver.h"
#include "rater/rater.h"

namespace {

// Reads "D.D" or "DD.D" at `text`; returns the characters read (0: none) and the tenths.
int readTenths(const char* text, int* tenths) {
    // Takes at most two digits before the point and exactly one after it: "7.5" gives whole 7,
    // tenths 75 and returns 3; "12.3" gives 123 and returns 4; "123.4" stops at its third digit,
    // which is no '.', and returns 0. A second digit after the point is left for the caller to
    // refuse.
    int length = 0, whole = 0;
    while (length < 2 && std::isdigit(static_cast<unsigned char>(text[length])))
        whole = whole * 10 + (text[length++] - '0');
    if (length == 0 || text[length] != '.' || !std::isdigit(static_cast<unsigned char>(text[length + 1])))
        return 0;
    *tenths = whole * 10 + (text[length + 1] - '0');
    return length + 2;
}

// "MIN-MAX" or "MIN-". Returns false when `value` is neither.
bool readRange(const char* value, TenthsRange* range) {
    const int minLength = readTenths(value, &range->minTenths);
    if (minLength == 0 || value[minLength] != '-') return false;
    const char* rest = value + minLength + 1;
    // With nothing after the '-' the range has no upper end: "7.0-" gives 70 up to openTenths.
    if (*rest == '\0') {
        range->maxTenths = openTenths;
        return true;
    }
    const int maxLength = readTenths(rest, &range->maxTenths);
    // The maximum must end the value, so "7.0-7.9x" is refused.
    return maxLength > 0 && rest[maxLength] == '\0';
}

static_assert(rater::levels[std::size(rater::levels) - 1].maxTenths == openTenths, "the last level is open");

// A name in any case matches, and its range comes from the rater's table, whose last entry is open
// as asserted above.
bool readLevelName(const char* value, TenthsRange* range) {
    for (const rater::Level& level : rater::levels) {
        if (strcasecmp(value, level.name) != 0) continue;
        *range = {level.minTenths, level.maxTenths};
        return true;
    }
    return false;
}

struct SymmetryName {
    const char* name;
    Symmetry symmetry;
};
constexpr SymmetryName symmetryNames[] = {
    {"none", symmetryNone},     {"rotate180", symmetryRotate180}, {"rotate90", symmetryRotate90},
    {"mirror", symmetryMirror}, {"flip", symmetryFlip},           {"diagonal", symmetryDiagonal},
};

}  // namespace

int readLevel(const char* value, Settings* settings) {
    TenthsRange range;
    if (!readLevelName(value, &range) && !readRange(value, &range)) {
        std::printf("Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as 7.0-7.9)\n");
        return exitUsage;
    }
    // A range read from text can be reversed, as "8.0-7.0"; it is refused before the rating check.
    if (range.minTenths > range.maxTenths) {
        std::printf("Level %s has its MIN above its MAX\n", value);
        return exitUsage;
    }
    if (!rangeHoldsARating(range)) {
        std::printf("Level %s holds no rating a puzzle can have\n", value);
        return exitUsage;
    }
    settings->level = range;
    settings->levelText = value;
    return exitOk;
}

int readSymmetry(const char* value, Settings* settings) {
    // Names match in any case; the text is kept as given, so later messages repeat the spelling
    // that was typed.
    for (const SymmetryName& entry : symmetryNames) {
        if (strcasecmp(value, entry.name) != 0) continue;
        settings->symmetry = entry.symmetry;
        settings->symmetryText = value;
        return exitOk;
    }
    std::printf("Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal\n");
    return exitUsage;
}
