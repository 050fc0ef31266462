// The rating of a chain: its kind's base plus a term that grows with its length.
#pragma once

namespace rater {

/// Tenths added to a chain's base rating for `length` links: one each time the length
/// passes 4, 6, 8, 12, 16, 24, 32, 48, ... (each bound alternately 3/2 and 4/3 of the last).
constexpr int chainLengthTerm(int length) {
    int added = 0;
    int bound = 4;
    bool timesThreeHalves = true;
    while (length > bound) {
        ++added;
        bound = timesThreeHalves ? bound * 3 / 2 : bound * 4 / 3;
        timesThreeHalves = !timesThreeHalves;
    }
    return added;
}

/// The longest length whose term is at most `term` (the inverse of chainLengthTerm).
constexpr int longestLengthWithTerm(int term) {
    int bound = 4;
    bool timesThreeHalves = true;
    for (int k = 0; k < term; ++k) {
        bound = timesThreeHalves ? bound * 3 / 2 : bound * 4 / 3;
        timesThreeHalves = !timesThreeHalves;
    }
    return bound;
}

/// True when `base` tenths plus `term` tenths, added as the reference rater adds them (the
/// base as a decimal, then 0.1 for each tenth of the term, in floating point), come out
/// below the decimal of their sum: so for a base of 66 and a term of 1, 3, 6 or 8.
constexpr bool sumFallsBelowShown(int base, int term) {
    double added = 0;
    for (int k = 0; k < term; ++k) added += 0.1;
    return base / 10.0 + added < (base + term) / 10.0;
}

static_assert(sumFallsBelowShown(66, 1) && !sumFallsBelowShown(66, 2) && !sumFallsBelowShown(65, 2));
static_assert(!sumFallsBelowShown(70, 3) && !sumFallsBelowShown(85, 5));

static_assert(longestLengthWithTerm(0) == 4 && longestLengthWithTerm(1) == 6 &&
              longestLengthWithTerm(3) == 12);
static_assert(chainLengthTerm(longestLengthWithTerm(7)) == 7 &&
              chainLengthTerm(longestLengthWithTerm(7) + 1) == 8);
static_assert(chainLengthTerm(4) == 0 && chainLengthTerm(5) == 1 && chainLengthTerm(6) == 1);
static_assert(chainLengthTerm(7) == 2 && chainLengthTerm(9) == 3 && chainLengthTerm(13) == 4);
static_assert(chainLengthTerm(49) == 8);

}  // namespace rater
