// Checks on the output of -l and -y runs, made from the printed lines with the independent
// counter; the rating comes from nonet's rater in process.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/counter.h"

/// One printed line taken apart.
struct ShapedLine {
    Grid puzzle{}, solution{};
};

/// The lines of `out` ("puzzle|solution", each ended by "\n" when `lineEnds`, else one
/// line without an end), each checked: two grids of 81 fields, a valid solution that
/// agrees with the givens, exactly one solution by the counter. Adds a test failure for
/// each fault and leaves the faulty line out.
std::vector<ShapedLine> soundLines(const std::string& out, bool lineEnds = true);

/// A symmetry's map in the plain words of the option's help: where cell (row, column) goes.
/// `kind` is a -y name; "none" maps every cell onto itself.
int imageCell(const std::string& kind, int cell);

/// True when every cell and its image are both given or both empty.
bool hasSymmetry(const Grid& puzzle, const std::string& kind);

/// nonet's rating of `puzzle` in tenths, and whether the rater stopped at its work limit.
struct TenthsRating {
    int tenths = 0;
    bool bounded = false;
};
TenthsRating rate(const Grid& puzzle);

/// The documented rule: a rating fits [minTenths, maxTenths] (maxTenths 999: no upper
/// end) when it lies inside; a bounded rating (a lower bound) only when there is no upper
/// end and it reaches minTenths.
bool fitsRange(const TenthsRating& rating, int minTenths, int maxTenths);

/// True when nonet's rater rates chain puzzles (6.5 and up): the chain finders are in.
bool raterRatesChains();

/// A part of the rating scale as -l's shares cut it: its lowest and highest rating in tenths
/// (999: no upper end).
using SharePart = std::pair<int, int>;

/// A level's shares as the README's level table gives them: the percent of a batch's
/// puzzles that aim at each part of the level.
struct LevelShares {
    const char* level;
    int minTenths, maxTenths;
    std::map<SharePart, int> percent;
};

/// Every level's shares.
const std::vector<LevelShares>& levelShareTable();
