// nonet's ratings against the reference rater's, stored in data/rated/ (data/README.md says
// how each file was made): for each file, the share of puzzles that nonet rates exactly as
// the reference does, among those the reference rates 6.2 or less (no chains) and among
// those it rates 6.5 or more (chains). A "+" rating (the work bound ended the path) is never
// equal. Where the ratings are equal, also the share where the technique named is the
// reference's. The test prints the figures and the first differing puzzles, and fails when a
// share over all files falls below its floor.
//
// Built twice: the default program checks every 50th puzzle of each file; the program built
// with NONET_WHOLE_LISTS checks every puzzle and is labelled slow.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rater/rater.h"
#include "support/project_paths.h"
#include "support/puzzle_lists.h"
#include "support/rated_lists.h"

namespace {

// The agreement today's rater measured (equal ratings per mille, rounded down), the floors
// below which this test fails: it catches a change that makes the rater agree less. Raise
// them to the new figures (printed by this test) when a change makes it agree more.
// Measured on 2026-12-13 with the whole ladder: every rating equal (the rater's goal was 990
// and 900 on the bank sample and nonet's puzzles).
struct AgreementFloors {
    int withoutChainsPermille;  // puzzles the reference rates 6.2 or less
    int withChainsPermille;     // puzzles the reference rates 6.5 or more
    int techniquePermille;      // puzzles rated equal whose technique is the reference's too
};
#ifdef NONET_WHOLE_LISTS
// 2,700 of 2,700, 3,349 of 3,349; techniques 6,049 of 6,049 (since 2026-12-14, when the
// cycle search met a cell's peers in the reference's order).
constexpr AgreementFloors agreementFloors = {1000, 1000, 1000};
#else
constexpr AgreementFloors agreementFloors = {1000, 1000, 1000};  // every one of the sample
#endif

struct RatedFile {
    const char* name;
    bool bankOrOwn;  // the bank sample or nonet's own puzzles, the set the rater's goal names
};
const RatedFile ratedFiles[] = {
    {"sudoku_exchange_sample.tsv", true}, {"nonet_default_s11.tsv", true}, {"nonet_n60_s12.tsv", true},
    {"top95.tsv", false},                 {"top1465.tsv", false},
};

constexpr int lastRatingWithoutChains = 62, firstRatingWithChains = 65;
constexpr int differencesShown = 5;  // per file

struct Share {
    int equal = 0, rated = 0;
    void add(bool same) { equal += same, ++rated; }
    int permille() const { return rated == 0 ? 1000 : static_cast<int>(1000LL * equal / rated); }
};

struct Agreement {
    Share withoutChains, withChains, technique;
    int notRatedByReference = 0;
    void add(const Agreement& other) {
        withoutChains.equal += other.withoutChains.equal, withoutChains.rated += other.withoutChains.rated;
        withChains.equal += other.withChains.equal, withChains.rated += other.withChains.rated;
        technique.equal += other.technique.equal, technique.rated += other.technique.rated;
        notRatedByReference += other.notRatedByReference;
    }
};

std::string ratingText(int tenths, bool bounded) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d%s", tenths / 10, tenths % 10, bounded ? "+" : "");
    return text;
}

// Rates one stored puzzle and counts it; returns a line describing it when nonet differs.
std::string comparePuzzle(const RatedPuzzle& row, Agreement* agreement) {
    int values[81];
    for (int cell = 0; cell < 81; ++cell) values[cell] = row.puzzle[cell] - '0';
    rater::Rating ours{};
    const int status = rater::ratePuzzle(values, &ours);
    EXPECT_NE(status, rater::rateNotUnique) << row.puzzle << ": the reference rated it, nonet calls it not unique";
    if (row.tenths < 0) {
        ++agreement->notRatedByReference;
        return "";
    }
    const bool same = status == rater::rateDone && ours.tenths == row.tenths;
    if (row.tenths <= lastRatingWithoutChains) agreement->withoutChains.add(same);
    if (row.tenths >= firstRatingWithChains) agreement->withChains.add(same);
    const bool sameTechnique = ours.technique == row.technique;
    if (same) agreement->technique.add(sameTechnique);
    if (same && sameTechnique) return "";
    return row.puzzle + "  reference " + ratingText(row.tenths, false) + " " + row.technique + ", nonet " +
           ratingText(ours.tenths, ours.bounded) + " " + ours.technique;
}

void printShare(const char* what, const Share& share) {
    std::printf("  %-24s %5d of %5d equal (%5.1f%%)\n", what, share.equal, share.rated,
                share.rated == 0 ? 100.0 : 100.0 * share.equal / share.rated);
}

Agreement compareFile(const char* name) {
    const std::vector<RatedPuzzle> rows = loadRatedList(name, bigListStride);
    EXPECT_FALSE(rows.empty()) << name << " not found in " << dataDirectory() << "/rated";
    Agreement agreement;
    std::vector<std::string> differences;
    for (const RatedPuzzle& row : rows) {
        if (row.puzzle.size() != 81) {
            ADD_FAILURE() << name << ": malformed row: " << row.puzzle;
            continue;
        }
        const std::string difference = comparePuzzle(row, &agreement);
        if (!difference.empty() && differences.size() < differencesShown) differences.push_back(difference);
    }
    std::printf("%s (%zu puzzles checked):\n", name, rows.size());
    printShare("rated 6.2 or less:", agreement.withoutChains);
    printShare("rated 6.5 or more:", agreement.withChains);
    printShare("technique too:", agreement.technique);
    if (agreement.notRatedByReference > 0)
        std::printf("  %d not rated by the reference (skipped)\n", agreement.notRatedByReference);
    for (const std::string& difference : differences) std::printf("  differs: %s\n", difference.c_str());
    return agreement;
}

TEST(ReferenceRatings, AgreeWithTheReferenceAtLeastAsOftenAsMeasured) {
    Agreement bankAndOwn, all;
    for (const RatedFile& file : ratedFiles) {
        const Agreement agreement = compareFile(file.name);
        all.add(agreement);
        if (file.bankOrOwn) bankAndOwn.add(agreement);
    }
    std::printf("the bank sample and nonet's puzzles:\n");
    printShare("rated 6.2 or less:", bankAndOwn.withoutChains);
    printShare("rated 6.5 or more:", bankAndOwn.withChains);
    std::printf("all files:\n");
    printShare("rated 6.2 or less:", all.withoutChains);
    printShare("rated 6.5 or more:", all.withChains);
    printShare("technique too:", all.technique);
    std::fflush(stdout);
    EXPECT_GE(all.withoutChains.permille(), agreementFloors.withoutChainsPermille)
        << "nonet agrees with the reference less often than measured on puzzles rated 6.2 or less";
    EXPECT_GE(all.withChains.permille(), agreementFloors.withChainsPermille)
        << "nonet agrees with the reference less often than measured on puzzles rated 6.5 or more";
    EXPECT_GE(all.technique.permille(), agreementFloors.techniquePermille)
        << "nonet names the reference's technique less often than measured on puzzles it rates equal";
}

}  // namespace
