// Nishio forcing chains (7.5 and up), and what every multiple-inference chain shares: its
// step and its description.
//
// Nishio: assume a candidate on (or off) and follow only its digit: the digit leaves the
// peers of a cell that takes it, and takes the last place left in a unit. When that makes
// some candidate of the digit both on and off, the assumption was wrong. The chain's length
// is the number of potentials behind the two sides of the contradiction, the assumption
// not counted: (ancestors of the on side - 1) + (ancestors of the off side - 1).
#include "rater/chains/chain_choice.h"
#include "rater/scratch.h"
#include "rater/techniques.h"
#include "rater/text.h"

namespace rater {
namespace {

constexpr int nishioBase = 75;

struct NishioTables {
    Implications nishio;
};

void appendPotential(TextBuffer* out, int cell, int digit, bool on) {
    appendCell(out, cell);
    appendText(out, on ? "=%d" : "<>%d", digit);
}

void appendConclusion(TextBuffer* out, const Step& step) {
    if (step.placedCell >= 0) {
        appendText(out, ", so ");
        appendPotential(out, step.placedCell, step.placedDigit, true);
    } else {
        appendRemovals(out, step, true);
    }
}

}  // namespace

void setChainConclusion(Step* step, Technique technique, int rating, Potential conclusion) {
    clearStep(step, technique, rating);
    if (isOn(conclusion)) {
        step->placedCell = cellOf(conclusion);
        step->placedDigit = digitOf(conclusion);
    } else {
        step->removed[cellOf(conclusion)] = static_cast<std::uint16_t>(digitBit(digitOf(conclusion)));
    }
}

void setChainSource(Step* step, int cell, int digit, bool on) {
    step->patternCellCount = 1;
    step->patternCells[0] = static_cast<std::uint8_t>(cell);
    step->patternCandidates[0] = 0;
    step->digits = digit > 0 ? digitBit(digit) : 0;
    step->otherUnit = on ? 1 : 0;
}

bool findNishioChain(const Grid& grid, Step* step) {
    ChainChoice choice;
    Implications& nishio = scratchTable<NishioTables>().nishio;
    for (int cell = 0; cell < cellCount; ++cell) {
        for (unsigned rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
            const int digit = lowestDigit(rest);
            for (const bool on : {true, false}) {
                const Potential assumption = potentialOf(cell, digit, on);
                if (propagate(grid, &assumption, 1, LinkRule::sameDigit, &nishio)) continue;
                const Potential bad = static_cast<Potential>(nishio.contradiction * 2);
                const int length = ancestorCount(nishio, bad) + ancestorCount(nishio, opposite(bad)) - 2;
                const int rating = nishioBase + chainLengthTerm(length);
                if (!choice.take(rating, length)) continue;
                setChainConclusion(step, Technique::nishioForcingChain, rating, opposite(assumption));
                setChainSource(step, cell, digit, on);
                step->variant = assumedSource;
                setChainEnd(step, bad);
            }
            if (workBudgetSpent()) return false;
        }
    }
    return choice.found;
}

const char* nestedChainsName(int level) {
    return level <= 2 ? "Forcing Chains" : level == 3 ? "Multiple Forcing Chains" : "Dynamic Forcing Chains";
}

void appendForcingChainsDetails(TextBuffer* out, const Step& step) {
    const int cell = step.patternCells[0];
    const int digit = step.digits != 0 ? lowestDigit(step.digits) : 0;
    const CellDigit last = step.links[0];
    switch (step.variant % 10) {
        case assumedSource:
            appendPotential(out, cell, digit, step.otherUnit == 1);
            appendText(out, " makes r%dc%d both %d and not %d", rowOf(last.cell) + 1, columnOf(last.cell) + 1,
                       last.digit, last.digit);
            break;
        case doubleSource:
            appendPotential(out, cell, digit, true);
            appendText(out, " and ");
            appendPotential(out, cell, digit, false);
            appendText(out, " both lead to ");
            appendPotential(out, last.cell, last.digit, step.linkIsOn[0] != 0);
            break;
        case cellSource:
            appendText(out, "every candidate of ");
            appendCell(out, cell);
            appendText(out, " leads to ");
            appendPotential(out, last.cell, last.digit, step.linkIsOn[0] != 0);
            break;
        default:
            appendText(out, "every place of %d in ", digit);
            appendUnit(out, step.unit);
            appendText(out, " leads to ");
            appendPotential(out, last.cell, last.digit, step.linkIsOn[0] != 0);
            break;
    }
    appendConclusion(out, step);
}

}  // namespace rater
