/*
 * Takes apart and checks the "puzzle|solution" lines that generator runs print, then judges each
 * puzzle's symmetry and rating. soundLines splits the output, rebuilds both grids and keeps only
 * lines whose solution is valid, keeps the givens and is the only one the counter finds; faults
 * become gtest failures without stopping the test. hasSymmetry compares empty cells through
 * imageCell's map, and rate turns the rater's result into a TenthsRating that fitsRange holds
 * against a range. levelShareTable builds each level's parts and percents once, as a
 * function-local static.
 */
#include "shaped_checks.h"

#include <gtest/gtest.h>

#include "rater/rater.h"

std::vector<ShapedLine> soundLines(const std::string& out, bool lineEnds) {
    std::vector<std::string> texts;
    size_t start = 0;
    if (lineEnds) {
        // Text after the last line end is never split off; the check that follows reports it
        // instead.
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            texts.push_back(out.substr(start, end - start));
        EXPECT_EQ(start, out.size()) << "output does not end with a line end";
    } else {
        texts.push_back(out);
    }
    std::vector<ShapedLine> lines;
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string& text = texts[k];
        const size_t bar = text.find('|');
        ShapedLine line;
        // The split is at the first '|': the left side is the puzzle, the right side the solution.
        if (bar == std::string::npos || !gridFromFields(text.substr(0, bar), &line.puzzle) ||
            !gridFromFields(text.substr(bar + 1), &line.solution)) {
            ADD_FAILURE() << "line " << k + 1 << " is no puzzle line: " << text;
            continue;
        }
        // A count of zero or of several solutions fails alike.
        if (!isValidSolution(line.solution) || !agreesWithGivens(line.puzzle, line.solution) ||
            countSolutions(line.puzzle) != 1) {
            ADD_FAILURE() << "line " << k + 1 << " is no sound puzzle with one solution: " << text;
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

int imageCell(const std::string& kind, int cell) {
    // Example: cell 10 is row 1, column 1, so rotate180 gives 7 * 9 + 7 = 70 and rotate90 gives 1
    // * 9 + 7 = 16. Unknown kinds, "none" included, keep the cell.
    const int row = cell / 9, column = cell % 9;
    if (kind == "rotate180") return (8 - row) * 9 + (8 - column);
    if (kind == "rotate90") return column * 9 + (8 - row);
    if (kind == "mirror") return row * 9 + (8 - column);
    if (kind == "flip") return (8 - row) * 9 + column;
    if (kind == "diagonal") return column * 9 + row;
    return cell;
}

bool hasSymmetry(const Grid& puzzle, const std::string& kind) {
    // Only givens against empties is compared, never the digits.
    for (size_t cell = 0; cell < 81; ++cell)
        if ((puzzle[cell] == 0) !=
            (puzzle[static_cast<size_t>(imageCell(kind, static_cast<int>(cell)))] == 0))
            return false;
    return true;
}

TenthsRating rate(const Grid& puzzle) {
    rater::Rating rating;
    TenthsRating result;
    // On that failure the result stays at 0 tenths, not bounded.
    if (rater::ratePuzzle(puzzle.data(), &rating) == rater::rateNotUnique) {
        ADD_FAILURE() << "the rater finds no single solution";
        return result;
    }
    result.tenths = rating.tenths;
    result.bounded = rating.bounded;
    return result;
}

bool fitsRange(const TenthsRating& rating, int minTenths, int maxTenths) {
    // Example: a bounded 50 fits 45-999 but not 45-64.
    if (rating.bounded) return maxTenths == 999 && rating.tenths >= minTenths;
    return rating.tenths >= minTenths && rating.tenths <= maxTenths;
}

bool raterRatesChains() {
    // Rated 6.6 (an X-chain) by the reference rater: sudoku_exchange_sample.tsv, line 3.
    const Grid chainPuzzle =
        gridFromText("000000069000092700704006020502960070000283000060071302040100906009630000670000000");
    const TenthsRating rating = rate(chainPuzzle);
    return !rating.bounded && rating.tenths >= 65;
}

const std::vector<LevelShares>& levelShareTable() {
    // In each level the percents add up to 100.
    static const std::vector<LevelShares> table = {
        {"easy", 10, 14, {{{10, 14}, 100}}},
        {"medium", 15, 24, {{{15, 15}, 40}, {{16, 19}, 15}, {{20, 22}, 25}, {{23, 24}, 20}}},
        {"hard", 25, 44, {{{25, 26}, 25}, {{27, 31}, 25}, {{32, 39}, 20}, {{40, 44}, 30}}},
        {"expert", 45, 64, {{{45, 45}, 45}, {{46, 64}, 55}}},
        {"extreme", 65, 999, {{{65, 999}, 100}}},
    };
    return table;
}
