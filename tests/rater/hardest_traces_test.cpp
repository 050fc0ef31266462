// The chain finders on the reference rater's own positions at the top of the scale: on every
// step of 9.5 or more of the reference's traced paths on the hardest list
// (data/hardest-traces/, the candidates before each step), the chain rungs of the ladder,
// tried in order, should take the reference's step: the same kind of chain (contradiction,
// double, cell or region), the same rating and the same effect (the candidates of the
// reference's next position). The test prints the share that does and the steps that do
// not, and fails when the share falls below the measured one. Labelled slow.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "rater/techniques.h"
#include "rater/text.h"
#include "support/project_paths.h"

namespace {

// Measured on 2026-12-14 (per mille, rounded down): 616 of the 627 steps.
constexpr int takenAlikeFloorPermille = 981;
constexpr int differencesShown = 15;

struct TraceStep {
    std::string rating, text, candidates;
};

// The traced paths of data/hardest-traces/, one per line-N.tr listed in its index.
std::vector<std::vector<TraceStep>> loadTraces() {
    std::vector<std::vector<TraceStep>> paths;
    std::ifstream index(dataPath("hardest-traces/index.tsv"));
    for (std::string row; std::getline(index, row);) {
        if (row.empty() || row[0] == '#') continue;
        std::ifstream trace(dataPath("hardest-traces/line-" + row.substr(0, row.find('\t')) + ".tr"));
        paths.emplace_back();
        for (std::string line; std::getline(trace, line);) {
            if (line.rfind("S ", 0) != 0) continue;
            const size_t tab1 = line.find('\t'), tab2 = line.rfind('\t');
            paths.back().push_back(
                {line.substr(2, tab1 - 2), line.substr(tab1 + 1, tab2 - tab1 - 1), line.substr(tab2 + 1)});
        }
    }
    return paths;
}

// The grid of a candidate text (a cell with one candidate is placed: a chain step's position
// has no single left).
rater::Grid gridOfCandidates(const std::string& text) {
    int puzzle[cellCount] = {};
    unsigned masks[cellCount] = {};
    for (int cell = 0; cell < cellCount; ++cell) {
        for (int d = 1; d <= 9; ++d)
            if (text[static_cast<size_t>(cell * 9 + d - 1)] != '.') masks[cell] |= rater::digitBit(d);
        if (rater::digitCount(masks[cell]) == 1) puzzle[cell] = rater::lowestDigit(masks[cell]);
    }
    rater::Grid grid;
    rater::loadGrid(puzzle, &grid);
    for (int cell = 0; cell < cellCount; ++cell)
        if (grid.value[cell] == 0) rater::removeCandidates(&grid, cell, rater::allDigitMask & ~masks[cell]);
    return grid;
}

std::string candidateText(const rater::Grid& grid) {
    std::string text(729, '.');
    for (int cell = 0; cell < cellCount; ++cell) {
        const unsigned shown =
            grid.value[cell] != 0 ? rater::digitBit(grid.value[cell]) : grid.candidates[cell];
        rater::forEachDigit(
            shown, [&](int d) { text[static_cast<size_t>(cell * 9 + d - 1)] = static_cast<char>('0' + d); });
    }
    return text;
}

// The kind of a reference step, from its text: "Contradiction", "Double", "Cell", "Region".
std::string kindOf(const std::string& text) {
    for (const char* kind : {"Contradiction", "Double", "Cell", "Region"})
        if (text.rfind(kind, 0) == 0) return kind;
    return "";
}

constexpr rater::Finder chainRungs[] = {rater::findNishioChain, rater::findMultipleChain,
                                        rater::findDynamicChain, rater::findDynamicPlusChain,
                                        rater::findNestedChain};

TEST(HardestTraces, TheChainFindersTakeTheReferenceStepsAsOftenAsMeasured) {
    const std::vector<std::vector<TraceStep>> paths = loadTraces();
    ASSERT_GE(paths.size(), 30u) << "data/hardest-traces/ missing";
    int alike = 0, total = 0;
    std::vector<std::string> differences;
    static rater::Step step;
    for (const std::vector<TraceStep>& path : paths)
        for (size_t k = 0; k + 1 < path.size(); ++k) {
            const TraceStep& ref = path[k];
            const std::string kind = kindOf(ref.text);
            if (kind.empty() || std::stod(ref.rating) < 9.45) continue;
            const rater::Grid grid = gridOfCandidates(ref.candidates);
            rater::resetWorkBudget(800'000'000);
            bool found = false;
            for (const rater::Finder find : chainRungs)
                if ((found = find(grid, &step))) break;
            std::string ours = "none";
            bool same = false;
            if (found) {
                char line[2048];
                rater::describeStep(step, line, sizeof line);
                ours = line;
                rater::Grid after = grid;
                rater::applyStep(&after, step);
                same = std::strstr(rater::techniqueName(step.technique), kind.c_str()) != nullptr &&
                       ours.rfind(ref.rating + " ", 0) == 0 && candidateText(after) == path[k + 1].candidates;
            }
            ++total;
            alike += same;
            if (!same && static_cast<int>(differences.size()) < differencesShown)
                differences.push_back("reference " + ref.rating + " " + ref.text + "\n    nonet " +
                                      ours.substr(0, 200));
        }
    std::printf("chain steps of 9.5 or more taken alike: %d of %d\n", alike, total);
    for (const std::string& difference : differences) std::printf("  %s\n", difference.c_str());
    std::fflush(stdout);
    ASSERT_GT(total, 0);
    EXPECT_GE(1000LL * alike / total, takenAlikeFloorPermille)
        << "the chain finders take the reference's step less often than measured";
}

}  // namespace
