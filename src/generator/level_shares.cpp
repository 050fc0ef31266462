// The shares of -l: how the puzzles of a batch spread over the ratings a range holds.
//
// Left to itself the thinning lands on a few ratings of each level: the first technique of
// the level that a thinning meets, or the last one before a jump past the level (1.5 for
// 85% of medium puzzles, 4.5 for 56% of expert ones). So the scale is cut into parts, each
// with a weight, and every puzzle aims at one part of its range: puzzle number `ordinal`
// takes the part that the fractional part of ordinal / golden ratio falls in, the parts laid
// end to end in proportion to their weights. That sequence (a Weyl sequence) fills [0, 1)
// evenly in every stretch of ordinals, so any run of puzzles, from the first, holds each
// part about in proportion to its weight. The part comes from the ordinal alone, never from
// a random draw or a rating: the grids a batch tries are the same whatever the ratings say.
//
// Weights are in percent of their level. Which ratings random grids reach inside each part,
// and how often a minimal thinning reaches a part at all (the rater's ratings along 3,000
// thinnings), chose the cuts: one part where a level's ratings are all reached easily,
// rare ratings grouped with others so that no part is rare enough to slow a batch down.
#include <algorithm>
#include <iterator>

#include "generator/generator.h"

namespace {

// The ratings a puzzle can have below 4.5, in tenths: one per technique of the scale
// (full house 1.0 up to XYZ-wing 4.4). From 4.5 on, unique loops, BUG and the chains add
// a length term, so every tenth up to the top of the scale can occur.
constexpr int ratingsBelowLoops[] = {10, 12, 15, 17, 19, 20, 23, 25, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44};
constexpr int firstContinuousTenths = 45;
constexpr int topTenths = 119;  // nested forcing chains end the scale at about 11.9

struct RatingShare {
    TenthsRange part;
    int weight;  // percent of the part's level
};

// The parts cover the scale without gaps, in order. Reached ratings, as a share of the
// thinnings that reach the part: see the README's level table.
constexpr RatingShare ratingShares[] = {
    {{10, 14}, 100},          // easy: 1.2 (1.0 only with a few empty cells)
    {{15, 15}, 40},           // medium: hidden singles in lines
    {{16, 19}, 15},           //   direct pointing (1.7)
    {{20, 22}, 25},           //   direct hidden pair
    {{23, 24}, 20},           //   naked single
    {{25, 26}, 25},           // hard: direct hidden triple, pointing
    {{27, 31}, 25},           //   claiming, naked pair
    {{32, 39}, 20},           //   X-wing, hidden pair, naked triple, swordfish
    {{40, 44}, 30},           //   hidden triple, XY-wing, XYZ-wing
    {{45, 45}, 45},           // expert: unique rectangle
    {{46, 64}, 55},           //   unique loops, quads, jellyfish, BUG, aligned pair exclusion
    {{65, openTenths}, 100},  // extreme: chains as the thinnings give them (no rating above 30%)
};

// The fractional part of ordinal / golden ratio, in 1 / 2^32.
std::uint64_t goldenFraction(std::uint64_t ordinal) {
    constexpr std::uint64_t inverseGoldenRatio = 0x9E3779B97F4A7C15ull;  // 2^64 / golden ratio
    return (ordinal * inverseGoldenRatio) >> 32;
}

}  // namespace

bool rangeHoldsARating(TenthsRange range) {
    for (int tenths : ratingsBelowLoops)
        if (tenths >= range.minTenths && tenths <= range.maxTenths) return true;
    return range.maxTenths >= firstContinuousTenths && range.minTenths <= topTenths;
}

TenthsRange shareOf(TenthsRange range, std::uint64_t ordinal) {
    constexpr int partCount = static_cast<int>(std::size(ratingShares));
    TenthsRange parts[partCount];
    int weights[partCount];
    int count = 0, total = 0;
    for (const RatingShare& share : ratingShares) {
        const TenthsRange part = {std::max(share.part.minTenths, range.minTenths),
                                  std::min(share.part.maxTenths, range.maxTenths)};
        if (part.minTenths > part.maxTenths || !rangeHoldsARating(part)) continue;
        parts[count] = part;
        weights[count++] = share.weight;
        total += share.weight;
    }
    if (count == 0) return range;
    std::uint64_t mark = (goldenFraction(ordinal) * static_cast<std::uint64_t>(total)) >> 32;  // 0..total-1
    for (int k = 0; k < count - 1; ++k) {
        if (mark < static_cast<std::uint64_t>(weights[k])) return parts[k];
        mark -= static_cast<std::uint64_t>(weights[k]);
    }
    return parts[count - 1];
}
