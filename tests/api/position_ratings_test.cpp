// Positions with candidates against the reference rater, whose ratings are stored in
// data/rated/ (data/README.md says how they were made): positions reached along the paths of
// rated puzzles rate as the reference rates the same 729-character line, explain on from the
// step the puzzle's own path takes there and solve to the puzzle's solution; five positions
// of one puzzle show how a cell with one candidate and its peers' candidates are read.
//
// Built twice: the default program checks every 8th position; the program built with
// NONET_WHOLE_LISTS checks every one and is labelled slow.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nonet.h"
#include "support/project_paths.h"

namespace {

#ifdef NONET_WHOLE_LISTS
constexpr size_t positionStride = 1;
#else
constexpr size_t positionStride = 8;
#endif

// The tab-separated fields of each row of data/rated/`name` after its header line.
std::vector<std::vector<std::string>> loadRows(const std::string& name) {
    std::ifstream in(dataPath("rated/" + name));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

int tenthsOf(const std::string& rating) {
    return static_cast<int>(std::stod(rating) * 10 + 0.5);
}

struct Path {
    size_t stopAfter;  // steps wanted; the walk stops there
    std::vector<std::string> texts;
    std::vector<int> placedCells;  // each step's placed cell, -1 for none
};

int keepText(const nonet_step* step, void* context) {
    auto* path = static_cast<Path*>(context);
    path->texts.emplace_back(step->text);
    path->placedCells.push_back(step->placed_count > 0 ? step->placed[0].cell : -1);
    return path->texts.size() >= path->stopAfter ? 1 : 0;
}

// The first `count` steps of the path of `text` (fewer when it is shorter).
Path firstSteps(const std::string& text, size_t count) {
    Path path{count, {}, {}};
    EXPECT_EQ(nonet_explain(text.c_str(), keepText, &path, nullptr), NONET_OK) << nonet_last_message();
    return path;
}

bool arePeers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

// Whether `cell` of `position` counts as placed: it has one candidate and no peer has it.
bool isPlaced(const std::string& position, int cell) {
    int digit = 0, count = 0;
    for (int d = 1; d <= 9; ++d)
        if (position[static_cast<size_t>(9 * cell + d - 1)] != '.') digit = d, ++count;
    if (count != 1) return false;
    for (int other = 0; other < 81; ++other)
        if (arePeers(cell, other) && position[static_cast<size_t>(9 * other + digit - 1)] != '.') return false;
    return true;
}

// Whether the position holds placed exactly the cells the puzzle's path placed in its first
// `applied` steps. It may hold more: the steps applied can leave a cell one candidate that no
// peer has, and such a cell is read as placed, so its single is no step of the position's
// path (the reference reads it so too), and the singles around it may come in another order.
bool holdsWhatThePathPlaced(const std::string& puzzle, const Path& path, size_t applied, const std::string& position) {
    int pathPlaced = 0, positionPlaced = 0;
    for (int cell = 0; cell < 81; ++cell) pathPlaced += puzzle[static_cast<size_t>(cell)] != '0';
    for (size_t k = 0; k < applied; ++k) pathPlaced += path.placedCells[k] >= 0;
    for (int cell = 0; cell < 81; ++cell) positionPlaced += isPlaced(position, cell);
    return positionPlaced == pathPlaced;
}

std::string solved(const std::string& text) {
    char solution[NONET_GRID_SIZE];
    EXPECT_EQ(nonet_solve(text.c_str(), solution, sizeof solution), NONET_OK) << nonet_last_message();
    return solution;
}

TEST(PositionRatings, PositionsAlongRatedPathsRateExplainAndSolveAsTheirPuzzles) {
    const auto rows = loadRows("positions.tsv");
    ASSERT_GE(rows.size(), 300u) << "data/rated/positions.tsv not found in " << dataDirectory();
    int equal = 0, checked = 0, withChains = 0, stepsCompared = 0;
    for (size_t k = 0; k < rows.size(); k += positionStride) {
        const auto& row = rows[k];
        ASSERT_EQ(row.size(), 5u);
        const std::string &position = row[0], &puzzle = row[1];
        SCOPED_TRACE(puzzle + " after " + row[2] + " steps");
        const size_t applied = std::stoul(row[2]);
        const int reference = tenthsOf(row[3]);
        nonet_rating rating;
        ASSERT_EQ(nonet_rate(position.c_str(), &rating), NONET_OK) << nonet_last_message();
        ++checked;
        withChains += reference >= 65;
        const Path path = firstSteps(puzzle, applied + 1);
        ASSERT_EQ(path.texts.size(), applied + 1);
        if (holdsWhatThePathPlaced(puzzle, path, applied, position)) {
            ++stepsCompared;
            EXPECT_EQ(firstSteps(position, 1).texts, std::vector<std::string>{path.texts[applied]});
        }
        EXPECT_EQ(solved(position), solved(puzzle));
        equal += rating.rating == reference && !rating.bounded;
        EXPECT_EQ(rating.rating, reference) << "reference " << row[3] << " " << row[4] << ", nonet "
                                            << rating.technique_name;
        // The reference names a position it finds solved "No solution"; nonet names no technique.
        EXPECT_STREQ(rating.technique_name, row[4] == "No solution" ? "" : row[4].c_str());
    }
    std::printf("%d of %d positions rated as the reference rates them (%d of them rated 6.5 or more); %d took the "
                "path's next step first\n",
                equal, checked, withChains, stepsCompared);
}

TEST(PositionRatings, ACellWithOneCandidateIsPlacedWhenNoPeerHasIt) {
    const auto rows = loadRows("position_cases.tsv");
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[1]);
        Path path{1000, {}, {}};
        nonet_rating rating;
        ASSERT_EQ(nonet_explain(row[0].c_str(), keepText, &path, &rating), NONET_OK) << nonet_last_message();
        EXPECT_EQ(path.texts.size(), std::stoul(row[2])) << "steps on the reference's path";
        EXPECT_EQ(rating.rating, tenthsOf(row[3]));
        EXPECT_STREQ(rating.technique_name, row[4].c_str());
    }
}

}  // namespace
