// Development tool: the chains behind the rater's chain step on one position, potential by
// potential, to set beside the reference rater's own account of its step (its hint text).
// Reads a candidate grid (729 characters, nine places per cell, a digit or '.'/'0' for a
// candidate or its absence, as the traces of tools/rater-diff/ref_trace.sh hold them) on
// standard input, runs the chain rungs of the ladder (Nishio and up) and prints the step
// found, then each branch of it: the potentials of its chain in the order derived, those an
// inner chain derived with the length they carry, and the branch's total.
// usage: chain_detail < position.txt
//        chain_detail RULE rRcC D+|D- < position.txt   (one propagation in full; RULE as LinkRule, 0-6)
//        chain_detail -b RULE rRcC.D+|- rRcC.D+|-... < position.txt   (branches from the assumptions
//        after the target, to the target)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "rater/chains/chain_choice.h"
#include "rater/chains/implications.h"
#include "rater/techniques.h"
#include "rater/text.h"

using namespace rater;

namespace {

bool gridOf(const std::string& text, Grid* grid) {
    if (text.size() < 729) return false;
    unsigned masks[cellCount];
    int puzzle[cellCount];
    for (int cell = 0; cell < cellCount; ++cell) {
        masks[cell] = 0;
        for (int d = 1; d <= 9; ++d) {
            const char c = text[static_cast<size_t>(cell * 9 + d - 1)];
            if (c != '.' && c != '0') masks[cell] |= digitBit(d);
        }
        puzzle[cell] = digitCount(masks[cell]) == 1 ? lowestDigit(masks[cell]) : 0;
    }
    if (!loadGrid(puzzle, grid)) return false;
    for (int cell = 0; cell < cellCount; ++cell)
        if (grid->value[cell] == 0) removeCandidates(grid, cell, allDigitMask & ~masks[cell]);
    return true;
}

std::string nameOf(Potential p) {
    char text[32];
    std::snprintf(text, sizeof text, "r%dc%d.%d %s", cellOf(p) / 9 + 1, cellOf(p) % 9 + 1, digitOf(p),
                  isOn(p) ? "on" : "off");
    return text;
}

// The potentials `target` (and `second`, when a potential) depend on, in the order derived.
std::vector<Potential> chainTo(const Implications& from, Potential target, int second) {
    std::vector<bool> seen(potentialCount, false);
    std::vector<Potential> stack{target};
    seen[target] = true;
    if (second >= 0 && !seen[static_cast<size_t>(second)]) {
        stack.push_back(static_cast<Potential>(second));
        seen[static_cast<size_t>(second)] = true;
    }
    while (!stack.empty()) {
        const Potential p = stack.back();
        stack.pop_back();
        for (int k = 0; k < from.causeCount[p]; ++k) {
            const Potential cause = from.causes[from.causeStart[p] + k];
            if (!seen[cause]) seen[cause] = true, stack.push_back(cause);
        }
    }
    std::vector<Potential> chain;
    for (int k = 0; k < from.count; ++k)
        if (seen[from.order[k]]) chain.push_back(from.order[k]);
    return chain;
}

// The length an inner chain that derived `p` carries, and the chain's signature.
int weightOf(const Implications& from, Potential p, std::uint32_t* signature = nullptr) {
    for (int k = 0; k < from.weightedCount; ++k)
        if (from.weighted[k] == p) {
            if (signature) *signature = from.weightSignature[k];
            return from.weight[k];
        }
    return 0;
}

// The inner chains the branches of the step counted so far.
std::vector<std::uint32_t> countedInnerChains;

// Prints the branch from `assumption` to `target` (and `second`); returns its total length.
int printBranch(const Grid& grid, LinkRule rule, Potential assumption, Potential target, int second) {
    static Implications branch;
    propagate(grid, &assumption, 1, rule, &branch);
    const std::vector<Potential> chain = chainTo(branch, target, second);
    int total = 0;
    std::printf("  branch %s -> %s%s%s:", nameOf(assumption).c_str(), nameOf(target).c_str(),
                second >= 0 ? " & " : "", second >= 0 ? nameOf(static_cast<Potential>(second)).c_str() : "");
    for (const Potential p : chain) {
        std::uint32_t signature = 0;
        const int weight = weightOf(branch, p, &signature);
        std::printf(" %s", nameOf(p).c_str());
        if (weight) std::printf("[%d#%04x]", weight, signature & 0xffff);
        total += 1;
        if (weight && std::find(countedInnerChains.begin(), countedInnerChains.end(), signature) ==
                          countedInnerChains.end()) {
            total += weight;
            countedInnerChains.push_back(signature);
        }
    }
    std::printf("\n    potentials %zu, total %d\n", chain.size(), total);
    return total;
}

LinkRule ruleOf(const Step& step) {
    switch (step.technique) {
        case Technique::nishioForcingChain:
            return LinkRule::sameDigit;
        case Technique::cellForcingChain:
        case Technique::regionForcingChain:
            return LinkRule::statics;
        case Technique::dynamicContradictionChain:
        case Technique::dynamicDoubleChain:
        case Technique::dynamicCellChain:
        case Technique::dynamicRegionChain:
            return LinkRule::dynamics;
        case Technique::dynamicPlusContradictionChain:
        case Technique::dynamicPlusDoubleChain:
        case Technique::dynamicPlusCellChain:
        case Technique::dynamicPlusRegionChain:
            return LinkRule::dynamicPlus;
        default:
            break;
    }
    const int level = step.variant / 10;
    return level <= 2   ? LinkRule::nestedStatic
           : level == 3 ? LinkRule::nestedMultiple
                        : LinkRule::nestedDynamic;
}

constexpr Finder chainRungs[] = {findNishioChain, findMultipleChain, findDynamicChain, findDynamicPlusChain,
                                 findNestedChain};

// Prints every potential `assumption` derives under `rule`, in order, with its causes.
void printPropagation(const Grid& grid, LinkRule rule, Potential assumption) {
    static Implications out;
    propagate(grid, &assumption, 1, rule, &out);
    for (int k = 0; k < out.count; ++k) {
        const Potential p = out.order[k];
        std::printf("%3d %s%s <-", k, nameOf(p).c_str(), weightOf(out, p) ? "*" : "");
        for (int c = 0; c < out.causeCount[p]; ++c)
            std::printf(" %s", nameOf(out.causes[out.causeStart[p] + c]).c_str());
        std::printf("\n");
    }
    if (out.contradiction >= 0)
        std::printf("contradiction at %s\n", nameOf(static_cast<Potential>(out.contradiction * 2)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string text;
    std::getline(std::cin, text);
    Grid grid;
    if (!gridOf(text, &grid)) {
        std::fprintf(stderr, "chain_detail: not a candidate grid\n");
        return 1;
    }
    resetWorkBudget(2'000'000'000);
    if (argc > 4 && std::strcmp(argv[1], "-b") == 0) {  // -b RULE TARGET ASSUMPTION...: chosen branches
        const auto potentialNamed = [](const char* name) {
            return potentialOf((name[1] - '1') * 9 + (name[3] - '1'), name[5] - '0', name[6] == '+');
        };
        const LinkRule rule = static_cast<LinkRule>(std::atoi(argv[2]));
        const Potential target = potentialNamed(argv[3]);
        int total = 0;
        for (int k = 4; k < argc; ++k) total += printBranch(grid, rule, potentialNamed(argv[k]), target, -1);
        std::printf("total %d\n", total);
        return 0;
    }
    if (argc == 4) {  // chain_detail RULE CELL DIGIT(+ on, - off): one propagation in full, e.g. "4 r5c2 8+"
        const int rule = std::atoi(argv[1]);
        const int cell = (argv[2][1] - '1') * 9 + (argv[2][3] - '1');
        printPropagation(grid, static_cast<LinkRule>(rule),
                         potentialOf(cell, argv[3][0] - '0', argv[3][1] == '+'));
        return 0;
    }
    static Step step;
    bool found = false;
    for (const Finder find : chainRungs)
        if ((found = find(grid, &step))) break;
    if (!found) {
        std::printf("none\n");
        return 0;
    }
    char line[2048];
    describeStep(step, line, sizeof line);
    std::printf("%s\n", line);
    const LinkRule rule = ruleOf(step);
    const int cell = step.patternCells[0];
    const int digit = step.digits != 0 ? lowestDigit(step.digits) : 0;
    const Potential end = potentialOf(step.links[0].cell, step.links[0].digit, step.linkIsOn[0] != 0);
    int total = 0, branches = 0;
    switch (step.variant % 10) {
        case assumedSource:
            for (const bool on : {true, false})
                total += printBranch(grid, rule, potentialOf(cell, digit, step.otherUnit == 1),
                                     potentialOf(step.links[0].cell, step.links[0].digit, on), -1);
            branches = 2;
            break;
        case doubleSource:
            for (const bool on : {true, false})
                total += printBranch(grid, rule, potentialOf(cell, digit, on), end, -1);
            branches = 2;
            break;
        case cellSource:
            forEachDigit(grid.candidates[cell], [&](int d) {
                total += printBranch(grid, rule, potentialOf(cell, d, true), end, -1);
                ++branches;
            });
            break;
        default:
            forEachCell(cellsWith(grid, digit) & unitSet(step.unit), [&](int place) {
                total += printBranch(grid, rule, potentialOf(place, digit, true), end, -1);
                ++branches;
            });
            break;
    }
    std::printf("branches %d, total %d\n", branches, total);
}
