// nonet's ratings at the top of the scale against the reference rater's: lines of
// data/hardest1106.txt, each rated by the reference one puzzle per run (data/rated/
// hardest1106.tsv, the rows of lines 101-375 being every sixth line) or traced step by step
// (data/hardest-traces/index.tsv). Every one of them must get the reference's rating and
// hardest technique, the technique of a chain nested over forcing chains, multiple forcing
// chains or dynamic forcing chains included, and no rating may be a bound.
//
// Built twice: the default program rates a few quick lines, one or more per kind of nesting;
// the program built with NONET_WHOLE_LISTS rates every line and is labelled slow.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rater/rater.h"
#include "support/project_paths.h"
#include "support/puzzle_lists.h"
#include "support/rated_lists.h"

namespace {

struct HardestLine {
    int line;               // of data/hardest1106.txt, from 1
    std::string puzzle;     // 81 characters, '0' an empty cell
    int tenths;             // the reference's rating
    std::string technique;  // its hardest technique
};

// "11.5" as 115.
int tenthsOf(const std::string& text) {
    const size_t dot = text.find('.');
    return dot == std::string::npos ? -1
                                    : std::stoi(text.substr(0, dot)) * 10 + std::stoi(text.substr(dot + 1));
}

std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// The rated rows (their second column is the line) and the traced lines, each line once.
std::vector<HardestLine> loadHardestLines() {
    std::vector<HardestLine> lines;
    const std::vector<std::string> puzzles = loadPuzzleList("hardest1106.txt");
    const auto known = [&](int line) {
        for (const HardestLine& h : lines)
            if (h.line == line) return true;
        return false;
    };
    std::ifstream rated(dataPath("rated/hardest1106.tsv"));
    for (std::string text; std::getline(rated, text);) {
        if (text.empty() || text[0] == '#') continue;
        const std::vector<std::string> fields = tabFields(text);
        if (fields.size() != 6 || fields[4] == "-") continue;
        lines.push_back({std::stoi(fields[1]), fields[0], tenthsOf(fields[4]), fields[5]});
    }
    std::ifstream traced(dataPath("hardest-traces/index.tsv"));
    for (std::string text; std::getline(traced, text);) {
        if (text.empty() || text[0] == '#') continue;
        const std::vector<std::string> fields = tabFields(text);
        if (fields.size() < 3) continue;
        const int line = std::stoi(fields[0]);
        if (known(line) || line < 1 || line > static_cast<int>(puzzles.size())) continue;
        lines.push_back({line, puzzles[static_cast<size_t>(line - 1)], tenthsOf(fields[1]), fields[2]});
    }
    return lines;
}

#ifdef NONET_WHOLE_LISTS
bool checked(int) { return true; }
#else
// Quick lines (a fraction of a second each): nested over forcing chains (a region chain
// whose inner chains are Turbot fish, and a contradiction), over multiple forcing chains,
// and over dynamic forcing chains.
bool checked(int line) { return line == 1 || line == 323 || line == 10 || line == 197; }
#endif

std::string ratingText(int tenths, bool bounded) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + (bounded ? "+" : "");
}

TEST(HardestRatings, TheReferenceRatingAndTechniqueOfEveryLine) {
    const std::vector<HardestLine> lines = loadHardestLines();
    ASSERT_GE(lines.size(), 90u) << "data/rated/hardest1106.tsv or data/hardest-traces/index.tsv missing";
    int rated = 0;
    for (const HardestLine& h : lines) {
        if (!checked(h.line)) continue;
        SCOPED_TRACE("line " + std::to_string(h.line) + " " + h.puzzle);
        int values[81];
        for (int cell = 0; cell < 81; ++cell) values[cell] = h.puzzle[static_cast<size_t>(cell)] - '0';
        rater::Rating ours{};
        ASSERT_EQ(rater::ratePuzzle(values, &ours), rater::rateDone);
        EXPECT_EQ(ratingText(ours.tenths, ours.bounded), ratingText(h.tenths, false));
        EXPECT_EQ(std::string(ours.technique), h.technique);
        ++rated;
    }
    EXPECT_GE(rated, 4);
}

}  // namespace
