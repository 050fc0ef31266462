// What the multiple-inference chain finders share: how they pick one step among the many
// they meet, and how a step records its chain for the description.
#pragma once

#include "rater/chains/chain_rating.h"
#include "rater/chains/implications.h"
#include "rater/step.h"

namespace rater {

/// The easiest step met so far: the lowest rating, then the shortest chain, then the first
/// met (finders meet steps in the reference rater's order).
struct ChainChoice {
    bool found = false;
    int rating = 0;
    int length = 0;

    /// True when a step of `rating` and `length` beats the one kept (then kept instead).
    bool take(int newRating, int newLength) {
        if (found && (newRating > rating || (newRating == rating && newLength >= length))) return false;
        found = true;
        rating = newRating;
        length = newLength;
        return true;
    }
};

/// What a step's chain starts from, in Step::variant (plus 10 times the nesting level of a
/// nested chain): an assumption (its contradiction in
/// links[0]), a cell's candidates, a digit's places in a unit (Step::unit), or a candidate
/// both on and off; the conclusion is in links[0] and linkIsOn[0].
enum ChainSource { assumedSource = 0, cellSource = 1, regionSource = 2, doubleSource = 3 };

/// Offers `choice` every potential that all `count` branches derive (forEachCommonPotential's
/// order), rated `base` plus the length term of `lengthOffset` plus the sum of the branches'
/// chains to it (each branch's ancestors, an inner chain that two branches go through
/// counted once).
/// Calls conclude(conclusion, rating) for each that `choice` takes.
template <typename Conclude>
void offerCommonConclusions(const Implications* branches, int count, int base, int lengthOffset,
                            ChainChoice* choice, Conclude conclude) {
    forEachCommonPotential(branches, count, [&](Potential p) {
        int length = lengthOffset;
        InnerChainsCounted innerChains;
        for (int b = 0; b < count; ++b) length += ancestorCount(branches[b], p, &innerChains);
        const int rating = base + chainLengthTerm(length);
        if (choice->take(rating, length)) conclude(p, rating);
        return true;
    });
}

/// Fills `step` as a forcing chain of `technique` at `rating` whose conclusion is the
/// potential `conclusion`: on places its digit, off removes it.
void setChainConclusion(Step* step, Technique technique, int rating, Potential conclusion);

/// The step's source (for a description): the assumed potential, a cell, or a digit in a unit.
void setChainSource(Step* step, int cell, int digit, bool on);

/// Records the chain's last potential (conclusion or contradiction) for the description.
inline void setChainEnd(Step* step, Potential end) {
    step->linkCount = 1;
    step->links[0] = {static_cast<std::uint8_t>(cellOf(end)), static_cast<std::uint8_t>(digitOf(end))};
    step->linkIsOn[0] = isOn(end) ? 1 : 0;
}

}  // namespace rater
