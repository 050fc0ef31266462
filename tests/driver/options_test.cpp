// The option grammar in process: the settings it produces and the cells a puzzle loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/test_grids.h"
#include "driver/driver.h"

namespace {

using testgrids::uniquePuzzle;
using testgrids::validGrid;

// An argument vector whose texts are heap blocks of exactly their length plus the end
// mark, so that AddressSanitizer catches any read past the end of a value.
class Arguments {
   public:
    // The name "nonet" takes the first slot, as a program name would, so count() is one more than
    // args.size(); the pointers are taken only after every block exists, and a block stays where
    // it is while texts_ grows.
    explicit Arguments(const std::vector<std::string>& args) {
        texts_.push_back(copy("nonet"));
        for (const std::string& a : args) texts_.push_back(copy(a));
        for (const auto& t : texts_) pointers_.push_back(t.get());
    }
    int count() const { return static_cast<int>(pointers_.size()); }
    // The pointers are valid only while this Arguments lives, because they point into the blocks
    // that texts_ owns.
    const char* const* values() const { return pointers_.data(); }

   private:
    // The block is exactly text.size() + 1 bytes, so any read past the '\0' leaves the allocation
    // and AddressSanitizer reports it.
    static std::unique_ptr<char[]> copy(const std::string& text) {
        auto block = std::make_unique<char[]>(text.size() + 1);
        text.copy(block.get(), text.size());
        block[text.size()] = '\0';
        return block;
    }
    std::vector<std::unique_ptr<char[]>> texts_;
    std::vector<const char*> pointers_;
};

struct ReadResult {
    int status;
    std::string out;
    Settings settings;    // its texts point into arguments that are gone: see below
    std::string puzzleText;  // settings.puzzleText, copied while it was there; "" for none
};

// Arguments is destroyed when read returns, so the puzzle text is copied first and every pointer
// field is then set to null; a later use of a stale pointer would read freed memory.
ReadResult read(const std::vector<std::string>& args) {
    const Arguments arguments(args);
    ReadResult r{};
    // Messages from readOptions go to standard output, so r.out holds exactly what it printed for
    // these arguments.
    testing::internal::CaptureStdout();
    r.status = readOptions(arguments.count(), arguments.values(), &r.settings);
    r.out = testing::internal::GetCapturedStdout();
    if (r.settings.puzzleText != nullptr) r.puzzleText = r.settings.puzzleText;
    r.settings.puzzleText = r.settings.levelText = r.settings.symmetryText = nullptr;
    return r;
}

class ReadOptions : public ::testing::Test {
   protected:
    // Each test starts from a reset board, so cells loaded by an earlier -p cannot carry over into
    // the next test.
    void SetUp() override { testgrids::resetBoard(); }
};

// numberToHide and numberOfGuesses are the values expected in Settings; seed is compared only when
// seedGiven is true.
struct SettingsCase {
    std::vector<std::string> args;
    int numberToHide, numberOfGuesses;
    bool puzzleGiven, seedGiven;
    int seed;
    const char* why;
};

// A value is read as a leading number: "12x" gives 12, and "x" gives 0. In "-n -p", the "-p" is
// taken as -n's value, so no puzzle is set.
const SettingsCase settingsCases[] = {
    {{}, 320, 0, false, false, 0, "defaults"},
    {{"-n", "12x"}, 12, 0, false, false, 0, "a number followed by other characters"},
    {{"-n", "x"}, 0, 0, false, false, 0, "a text that is no number reads as 0"},
    {{"-n", "-p"}, 0, 0, false, false, 0, "-p as a value: 0, and no puzzle"},
    {{"-n", "-5"}, -5, 0, false, false, 0, "negative value"},
    {{"-N", "5", "-G", "7", "-S", "9"}, 5, 7, false, true, 9, "upper-case options"},
    {{"-numberToHide", "40", "-guesses", "3", "-seed", "11"}, 40, 3, false, true, 11, "long spellings"},
    {{"-n", "5", "-n", "6", "-g", "1", "-g", "2"}, 6, 2, false, false, 0, "the last value counts"},
    {{"-s", "42", "-s", "7"}, 320, 0, false, true, 7, "the last seed counts"},
    {{"-s", "abc"}, 320, 0, false, true, 0, "a seed that is no number is still a seed"},
    {{"-p", uniquePuzzle, "-n", "5", "-g", "9"}, 5, 9, true, false, 0, "options after -p are read"},
    {{"-n", "5", "-P", uniquePuzzle}, 5, 0, true, false, 0, "-P"},
    {{"-puzzle", uniquePuzzle}, 320, 0, true, false, 0, "-puzzle"},
};

TEST_F(ReadOptions, SettingsFollowTheOptions) {
    for (const SettingsCase& c : settingsCases) {
        SCOPED_TRACE(c.why);
        const ReadResult r = read(c.args);
        EXPECT_EQ(r.status, exitOk);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.settings.numberToHide, c.numberToHide);
        EXPECT_EQ(r.settings.numberOfGuesses, c.numberOfGuesses);
        EXPECT_EQ(r.settings.puzzleGiven, c.puzzleGiven);
        EXPECT_EQ(r.settings.seedGiven, c.seedGiven);
        // Without -s, no particular seed is expected, so the seed field is left unchecked.
        if (c.seedGiven) {
            EXPECT_EQ(r.settings.seed, c.seed);
        }
    }
}

// -p - reads puzzles from standard input; like any -p, the last one given counts.
TEST_F(ReadOptions, DashPuzzleMeansStandardInputAndTheLastPuzzleCounts) {
    const ReadResult fromInput = read({"-p", "-"});
    EXPECT_EQ(fromInput.status, exitOk);
    EXPECT_TRUE(fromInput.settings.puzzleGiven);
    EXPECT_TRUE(fromInput.settings.puzzlesFromInput);
    EXPECT_EQ(fromInput.puzzleText, "");

    // -P comes after -p -, so the last puzzle option wins: input mode is turned off and the
    // literal puzzle text is kept.
    const ReadResult puzzleLast = read({"-p", "-", "-P", uniquePuzzle});
    EXPECT_FALSE(puzzleLast.settings.puzzlesFromInput);
    EXPECT_EQ(puzzleLast.puzzleText, uniquePuzzle);

    EXPECT_TRUE(read({"-p", uniquePuzzle, "-puzzle", "-"}).settings.puzzlesFromInput);
    // A "-" that is the value of -n or -s does not select standard input.
    EXPECT_FALSE(read({"-n", "-", "-s", "-"}).settings.puzzlesFromInput) << "- as another option's value";
}

TEST_F(ReadOptions, CountIsReadLikeTheOtherNumbers) {
    EXPECT_EQ(read({}).settings.count, 0) << "no -c: one line without a line end";
    EXPECT_EQ(read({"-c", "5"}).settings.count, 5);
    // "2x" reads as 2, just as -n "12x" reads as 12; the following -s does not change the count.
    EXPECT_EQ(read({"-C", "2x", "-s", "1"}).settings.count, 2);
    EXPECT_EQ(read({"-count", "9", "-c", "1"}).settings.count, 1);
}

TEST_F(ReadOptions, WithoutPuzzleThereIsNoPuzzleText) {
    const ReadResult r = read({"-n", "-p"});
    ASSERT_EQ(r.status, exitOk);
    EXPECT_FALSE(r.settings.puzzleGiven);
    EXPECT_EQ(r.puzzleText, "");
}

// Any text of 81 characters or more is taken as it stands (whether it is a puzzle is the
// answer's business: one that is none prints nothing), and the last puzzle counts.
TEST_F(ReadOptions, ThePuzzleTextIsTakenWholeAndTheLastCounts) {
    // Characters that are not digits, even the byte 0xff, and text past the 81st character are
    // kept unchanged; the length check is the only one made here.
    std::string puzzle = uniquePuzzle;
    puzzle[1] = 'a';
    puzzle[2] = '\xff';
    const std::string argument = puzzle + "99999 extra";
    EXPECT_EQ(read({"-p", argument}).puzzleText, argument);
    // -r and -e also take a puzzle text and replace an earlier -p; -e also sets the action to
    // explain.
    EXPECT_EQ(read({"-p", validGrid, "-r", uniquePuzzle}).puzzleText, uniquePuzzle);
    EXPECT_EQ(read({"-p", validGrid, "-e", uniquePuzzle}).settings.action, Action::explain);
}

struct ErrorCase {
    std::vector<std::string> args;
    std::string out;
    const char* why;
};

// Arguments are read left to right and the first problem found decides the message: "-p 123 -x"
// reports the puzzle length, while "-x -p 123" reports the unknown argument.
const ErrorCase errorCases[] = {
    {{"-p", "123"}, "Puzzle must have 81 characters\n", "short puzzle"},
    {{"-p", ""}, "Puzzle must have 81 characters\n", "empty puzzle"},
    {{"-p", validGrid.substr(0, 80)}, "Puzzle must have 81 characters\n", "80 characters"},
    {{"-p", "123", "-x"}, "Puzzle must have 81 characters\n", "short puzzle before a bad argument"},
    {{"-x", "-p", "123"}, "Argument '-x' not known\n", "bad argument before a short puzzle"},
    {{"-p", validGrid, "-n"}, "Usage: -n numberToHide\n", "option without value after a puzzle"},
    {{"-p"}, "Usage: -p puzzle\n", "-p alone"},
    {{"-"}, "Argument '-' not known\n", "a lone -"},
    {{""}, "Argument '' not known\n", "an empty argument"},
};

TEST_F(ReadOptions, ErrorsPrintTheirMessageAndGiveStatusOne) {
    for (const ErrorCase& c : errorCases) {
        SCOPED_TRACE(c.why);
        const ReadResult r = read(c.args);
        EXPECT_EQ(r.status, exitUsage);
        EXPECT_EQ(r.out, c.out);
    }
}

}  // namespace
