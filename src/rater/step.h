// A step of a solving path as data: what technique found it, its rating, what it places or
// removes, and what its description needs. Finders fill a Step; applyStep carries it out;
// describeStep prints it. The path that -e prints is the path that -r rated.
#pragma once

#include <cstdint>

#include "rater/grid.h"

namespace rater {

/// Every technique the rater knows, in ladder order (see ladder.cpp for ratings and finders).
enum class Technique : std::uint8_t {
    fullHouse,             // 1.0 the last empty cell of a unit
    hiddenSingleBlock,     // 1.2
    hiddenSingleLine,      // 1.5 in a row or column
    directPointing,        // 1.7
    directClaiming,        // 1.9
    directHiddenPair,      // 2.0
    nakedSingle,           // 2.3
    directHiddenTriplet,   // 2.5
    pointing,              // 2.6
    claiming,              // 2.8
    nakedPair,             // 3.0
    xWing,                 // 3.2
    hiddenPair,            // 3.4
    nakedTriplet,          // 3.6
    swordfish,             // 3.8
    hiddenTriplet,         // 4.0
    xyWing,                // 4.2
    xyzWing,               // 4.4
    uniqueRectangle,       // 4.5-
    uniqueLoop,            // 4.6-
    nakedQuad,             // 5.0
    jellyfish,             // 5.2
    hiddenQuad,            // 5.4
    bug,                   // 5.6-
    alignedPairExclusion,  // 6.2
    // Chains: every kind the chain finders report, each with its own name.
    turbotFish,
    xChain,
    forcingXChain,
    xCycle,
    yCycle,
    bidirectionalCycle,
    forcingChain,
    alignedTripletExclusion,
    nishioForcingChain,
    cellForcingChain,
    regionForcingChain,
    dynamicContradictionChain,
    dynamicDoubleChain,
    dynamicCellChain,
    dynamicRegionChain,
    dynamicPlusContradictionChain,
    dynamicPlusDoubleChain,
    dynamicPlusCellChain,
    dynamicPlusRegionChain,
    nestedContradictionChain,
    nestedDoubleChain,
    nestedCellChain,
    nestedRegionChain,
    count
};

/// The name a technique is known by, as the reference rater prints it.
const char* techniqueName(Technique technique);

/// A candidate: a digit of a cell.
struct CellDigit {
    std::uint8_t cell, digit;
};

constexpr int maxPatternCells = 32;
constexpr int maxChainLinks = 160;

struct Step {
    Technique technique;
    int rating;                        // tenths: 23 is 2.3
    // The reference rater adds a chain's length term to its base in floating point; for a
    // base of 6.6 the sum can fall a hair below the rating it shows (6.6 + 0.1 is below
    // 6.7), and that decides which of two steps it names when both show the same rating.
    bool ratedBelowShown;
    int placedCell;                    // -1 when the step places nothing
    int placedDigit;
    std::uint16_t removed[cellCount];  // per cell, the digits the step removes
    // What the description names (each finder documents which it fills):
    int unit, otherUnit;               // -1 when unused
    unsigned digits;                   // digit mask of the pattern
    int patternCellCount;
    std::uint8_t patternCells[maxPatternCells];
    std::uint16_t patternCandidates[maxPatternCells];  // each pattern cell's candidates at the step
    int variant;                       // a family's subtype (unique rectangle type, loop length...)
    // A chain's description: its links in order, each a candidate that is on or off.
    int linkCount;
    CellDigit links[maxChainLinks];
    std::uint8_t linkIsOn[maxChainLinks];
};

/// Makes `step` empty for `technique` at `rating`: nothing placed or removed or named.
void clearStep(Step* step, Technique technique, int rating);

/// Adds `cell`, with its candidates in `grid`, to the cells the step's description names.
void addPatternCell(Step* step, const Grid& grid, int cell);

/// True when `step` removes at least one candidate.
bool removesAny(const Step& step);

/// Places or removes what `step` says. None: a finder only reports steps that apply.
void applyStep(Grid* grid, const Step& step);

/// Writes the step's line for -e, "RATING TECHNIQUE: what it does", without a line end,
/// into `text` (at most size - 1 characters). Returns the length written.
int describeStep(const Step& step, char* text, int size);

}  // namespace rater
