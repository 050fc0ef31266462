// The searches the multiple-inference chain finders share: cell and region chains
// (multiple_chains.cpp), contradiction and double chains (dynamic_chains.cpp).
#pragma once

#include "rater/chains/chain_choice.h"
#include "rater/step.h"

namespace rater {

/// Offers `choice` the cell forcing chains of `grid` under `rule`, rated from `base`, in the
/// reference's order, and fills `step` with each one it takes: the chains of the cells with
/// at least `minCandidates` candidates. `reach` holds what each candidate reaches on under
/// `rule`. Returns whether `choice` holds a step; false too when the work budget ran out.
bool findCellChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int minCandidates, int base,
                    Technique technique, ChainChoice* choice, Step* step);

/// As findCellChains for the region forcing chains: the units whose first place for a digit
/// is a cell with at least `minCandidates` candidates.
bool findRegionChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int minCandidates, int base,
                      Technique technique, ChainChoice* choice, Step* step);

/// Offers `choice` every contradiction chain of `grid` under `rule` (each candidate assumed
/// on, then off, where `reach` shows a contradiction), rated from `base`, and fills `step`
/// with each it takes. Returns whether `choice` holds a step; false too when the work budget
/// ran out.
bool findContradictionChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int base,
                             Technique technique, ChainChoice* choice, Step* step);

/// As findContradictionChains for the double chains: what a candidate on and off both derive
/// (a side that runs into a contradiction with what it derived before it), in the cells of
/// three candidates or more.
bool findDoubleChains(const Grid& grid, LinkRule rule, const ReachTable& reach, int base, Technique technique,
                      ChainChoice* choice, Step* step);

}  // namespace rater
