// The whole tool as callers see it: exact bytes on stdout and stderr, exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "board/test_grids.h"
#include "support/counter.h"
#include "support/run_nonet.h"

namespace {

using testgrids::fieldsOf;
using testgrids::onlySolutionFields;
using testgrids::uniquePuzzle;
using testgrids::validGrid;
using testgrids::withCells;

// One row of a table of whole-program runs: `name` becomes the test's name through caseName,
// `args` go to runNonet as the argument list, and `out`, `status` and `err` are what the run must
// produce. The tables show that usage and error messages of status 1 arrive on standard output,
// not standard error.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    int status;
    // Rows written with four values leave this empty, and PrintsExactBytesAndStatus compares it on
    // every run, so each such row also requires standard error to be silent.
    std::string err = "";  // only a -c run's no-puzzle message goes there
};

// Failure messages show the arguments, not the bytes of the struct.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name << ":";
    // Each argument is quoted so that cases such as EmptyArgument ('') and LeadingSpace (' -p')
    // stay visible in a failure report; only the name and the arguments are printed.
    for (const std::string& a : c.args) *os << " '" << a << "'";
}

// fieldsOf joins 81 fields with ':' and adds no line end: 81 digits and 80 colons, the 161 bytes
// CompleteGridOutputIs161CharactersWithoutLineEnd checks.
const std::string solution = fieldsOf(validGrid);  // the output for uniquePuzzle

// The expected output for this puzzle and for seventeenGivens is computed by onlySolutionFields
// from the independent counter when the tables are built, so the solver is checked against the
// counter rather than against a stored answer.
const std::string hardPuzzle = "480300000000000071020000000705000060000200800000000000001076000300000400000050000";
const std::string seventeenGivens = ".................1..2..3.4........2......536..7..8........1.7....3.....86.5..2...";

// validGrid with the digits 1 and 2 exchanged: another complete valid grid.
std::string relabelledGrid() {
    // Exchanging two digits everywhere keeps every row, column and block a permutation of 1..9, so
    // the result is again complete and valid. Its givens differ from uniquePuzzle's, which lets
    // the two SecondXReplaces cases tell which -p was used.
    std::string grid = validGrid;
    for (char& c : grid) c = c == '1' ? '2' : c == '2' ? '1' : c;
    return grid;
}

// uniquePuzzle written with full stops for its empty cells, as the public lists are.
std::string withFullStops(std::string text) {
    // Every '0' of the text becomes '.', so solve mode must take both spellings of an empty cell;
    // FullStopsAndZerosMixed then puts '0' back into cells 2 and 3.
    std::replace(text.begin(), text.end(), '0', '.');
    return text;
}

// An option that expects a value and stands last prints the usage line of its lower-case letter,
// whatever spelling was used (-P, -puzzle, -count). As NAfterPuzzleSolvesNothing shows, this ends
// the run even after a complete -p.
const CliCase usageCases[] = {
    {"PAlone", {"-p"}, "Usage: -p puzzle\n", 1},
    {"NAlone", {"-n"}, "Usage: -n numberToHide\n", 1},
    {"GAlone", {"-g"}, "Usage: -g numberOfGuesses\n", 1},
    {"SAlone", {"-s"}, "Usage: -s seed\n", 1},
    {"UpperPAlone", {"-P"}, "Usage: -p puzzle\n", 1},
    {"UpperNAlone", {"-N"}, "Usage: -n numberToHide\n", 1},
    {"UpperGAlone", {"-G"}, "Usage: -g numberOfGuesses\n", 1},
    {"UpperSAlone", {"-S"}, "Usage: -s seed\n", 1},
    {"PuzzleWordAlone", {"-puzzle"}, "Usage: -p puzzle\n", 1},
    {"LastOptionAfterValues", {"-n", "5", "-g"}, "Usage: -g numberOfGuesses\n", 1},
    {"RepeatedSeedLast", {"-s", "3", "-s"}, "Usage: -s seed\n", 1},
    {"NAfterPuzzleSolvesNothing", {"-p", uniquePuzzle, "-n"}, "Usage: -n numberToHide\n", 1},
    {"CAlone", {"-c"}, "Usage: -c count\n", 1},
    {"UpperCAlone", {"-C"}, "Usage: -c count\n", 1},
    {"CountWordAfterValues", {"-s", "1", "-count"}, "Usage: -c count\n", 1},
};

// Unlike -n and -g, where "x" or "-p" reads as 0, -c rejects a value that is not a number of at
// least 1. With -c an unreachable -n sends the no-puzzle message to standard error and leaves
// standard output empty; without -c the same message goes to standard output, as the two
// UnreachableCount rows show.
const std::string countMessage = "Count must be at least 1\n";

// -c is checked where it stands, in both modes; the first error ends the run.
const CliCase countCases[] = {
    {"Zero", {"-c", "0"}, countMessage, 1},
    {"Negative", {"-c", "-5"}, countMessage, 1},
    {"NotANumber", {"-c", "x"}, countMessage, 1},
    {"OptionAsValue", {"-c", "-n", "5"}, countMessage, 1},
    {"BeforeUnknownArgument", {"-c", "0", "-x"}, countMessage, 1},
    {"AfterUnknownArgument", {"-x", "-c", "0"}, "Argument '-x' not known\n", 1},
    {"BeforeShortPuzzle", {"-c", "0", "-p", "123"}, countMessage, 1},
    {"AfterShortPuzzle", {"-p", "123", "-c", "0"}, "Puzzle must have 81 characters\n", 1},
    {"InSolveMode", {"-p", uniquePuzzle, "-c", "0"}, countMessage, 1},
    {"NoEffectInSolveMode", {"-c", "3", "-p", uniquePuzzle}, solution, 0},
    {"UnreachableCount", {"-n", "70", "-c", "3"}, "", 2, "No puzzle found for -n 70 -g 0\n"},
    {"UnreachableCountWithoutCount", {"-n", "70"}, "No puzzle found for -n 70 -g 0\n", 2},
};

// A level is a name or MIN-MAX or MIN- with exactly one decimal on each bound. "7-8", "7.0",
// "7.0-7.95", "100.0-", inner spaces, an empty value and "-7.9" all get this message. Well-formed
// ranges get their own message when MIN is above MAX or when no rating can fall inside them, as
// with 1.3-1.4.
const std::string levelMessage = "Level must be easy, medium, hard, expert, extreme, MIN-MAX or MIN- (as 7.0-7.9)\n";
// Names are matched without regard to case ("Mirror", "Rotate90"), and the no-puzzle message
// repeats them as written. The rows show "-g 0" named when -l is absent, even if -g was not given,
// and left out when -l is present, even if "-g 0" and "-y none" were given.
const std::string symmetryMessage = "Symmetry must be none, rotate180, rotate90, mirror, flip or diagonal\n";

// -l and -y are checked where they stand, in both modes, before any puzzle is made.
const CliCase shapeCases[] = {
    {"LevelAlone", {"-l"}, "Usage: -l level\n", 1},
    {"UpperLevelAlone", {"-L"}, "Usage: -l level\n", 1},
    {"SymmetryAlone", {"-y"}, "Usage: -y symmetry\n", 1},
    {"UpperSymmetryAfterValues", {"-s", "1", "-Y"}, "Usage: -y symmetry\n", 1},
    {"UnknownLevelName", {"-l", "hardest"}, levelMessage, 1},
    {"LevelWithoutDecimals", {"-l", "7-8"}, levelMessage, 1},
    {"LevelNotANumber", {"-l", "7-x"}, levelMessage, 1},
    {"LevelTwoDecimals", {"-l", "7.0-7.95"}, levelMessage, 1},
    {"LevelSingleValue", {"-l", "7.0"}, levelMessage, 1},
    {"LevelThreeDigits", {"-l", "100.0-"}, levelMessage, 1},
    {"LevelSpaceInside", {"-l", "7.0 - 7.9"}, levelMessage, 1},
    {"LevelEmpty", {"-l", ""}, levelMessage, 1},
    {"LevelOpenBelow", {"-l", "-7.9"}, levelMessage, 1},
    {"LevelMinAboveMax", {"-l", "7.9-7.0"}, "Level 7.9-7.0 has its MIN above its MAX\n", 1},
    {"LevelAboveTheScale", {"-l", "12.0-13.0"}, "Level 12.0-13.0 holds no rating a puzzle can have\n", 1},
    {"LevelOpenAboveTheScale", {"-l", "12.0-"}, "Level 12.0- holds no rating a puzzle can have\n", 1},
    {"LevelBelowTheScale", {"-l", "0.0-0.9"}, "Level 0.0-0.9 holds no rating a puzzle can have\n", 1},
    {"LevelBetweenTechniques", {"-l", "1.3-1.4"}, "Level 1.3-1.4 holds no rating a puzzle can have\n", 1},
    {"UnknownSymmetry", {"-y", "spiral"}, symmetryMessage, 1},
    {"SymmetryWithSuffix", {"-y", "rotate"}, symmetryMessage, 1},
    {"LevelErrorBeforeUnknownArgument", {"-l", "x", "-x"}, levelMessage, 1},
    {"UnknownArgumentBeforeLevelError", {"-x", "-l", "x"}, "Argument '-x' not known\n", 1},
    {"LevelCheckedInSolveMode", {"-p", uniquePuzzle, "-l", "x"}, levelMessage, 1},
    {"SymmetryCheckedInSolveMode", {"-y", "x", "-p", uniquePuzzle}, symmetryMessage, 1},
    {"NoEffectInSolveMode", {"-l", "hard", "-y", "mirror", "-p", uniquePuzzle}, solution, 0},
    // The message names the options that together cannot be met, as written.
    {"LevelWithUnreachableCount", {"-l", "Easy", "-n", "70"}, "No puzzle found for -l Easy -n 70\n", 2},
    {"LevelWithUnreachableCountAndMore", {"-g", "3", "-y", "Rotate90", "-l", "hard", "-n", "66"},
     "No puzzle found for -l hard -n 66 -g 3 -y Rotate90\n", 2},
    {"LevelWithUnreachableCountInABatch", {"-l", "1.5-", "-n", "70", "-g", "0", "-y", "none", "-c", "2"}, "", 2,
     "No puzzle found for -l 1.5- -n 70\n"},
    {"SymmetryWithUnreachableCount", {"-y", "Mirror", "-n", "66", "-g", "2"},
     "No puzzle found for -n 66 -g 2 -y Mirror\n", 2},
    {"SymmetryWithUnreachableCountInABatch", {"-y", "Mirror", "-n", "66", "-c", "1"}, "", 2,
     "No puzzle found for -n 66 -g 0 -y Mirror\n"},
};

// The rows accept other spellings of these names ("XY-Wing", "Pointing", "nishio forcing chains")
// and reject separators alone, a 200-character name and a name with a subtype. X-Chain and
// direct_claiming get their own explanation. The clash with -l is reported only once all options
// are read, so "-t x_wing -l extreme -x" reports -x.
const std::string techniqueMessage =
    "Technique must be one of full_house, hidden_single_block, hidden_single_line, direct_pointing, "
    "direct_hidden_pair, naked_single, direct_hidden_triplet, pointing, claiming, naked_pair, x_wing, hidden_pair, "
    "naked_triplet, swordfish, hidden_triplet, xy_wing, xyz_wing, unique_rectangle, unique_loop, naked_quad, "
    "jellyfish, hidden_quad, bug, aligned_pair_exclusion, turbot_fish, forcing_x_chain, x_cycle, y_cycle, "
    "bidirectional_cycle, forcing_chain, aligned_triplet_exclusion, nishio_forcing_chain, cell_forcing_chain, "
    "region_forcing_chain, dynamic_contradiction_chain, dynamic_double_chain, dynamic_cell_chain, "
    "dynamic_region_chain, dynamic_plus_contradiction_chain, dynamic_plus_double_chain, dynamic_plus_cell_chain, "
    "dynamic_plus_region_chain, nested_contradiction_chain, nested_double_chain, nested_cell_chain, "
    "nested_region_chain, or the name -r prints\n";

// -t is checked where it stands, in both modes; with -l, once every option is read.
const CliCase practiceCases[] = {
    {"TechniqueAlone", {"-t"}, "Usage: -t technique\n", 1},
    {"UpperTechniqueAloneAfterValues", {"-s", "1", "-T"}, "Usage: -t technique\n", 1},
    {"UnknownTechnique", {"-t", "x-wings"}, techniqueMessage, 1},
    {"EmptyTechnique", {"-t", ""}, techniqueMessage, 1},
    {"TechniqueOfSeparatorsOnly", {"-t", " -_ "}, techniqueMessage, 1},
    {"TechniqueTooLongToNameOne", {"-t", std::string(200, 'x')}, techniqueMessage, 1},
    {"TechniqueNameWithASubtype", {"-t", "Unique Rectangle type 1"}, techniqueMessage, 1},
    {"TechniqueNeverHardestXChain", {"-t", "X-Chain"},
     "Technique X-Chain is never a puzzle's hardest step: as in Sudoku Explainer, an X-chain is named Turbot Fish "
     "when it has four links and Forcing X-Chain when it has more\n", 1},
    {"TechniqueNeverHardestDirectClaiming", {"-t", "direct_claiming"},
     "Technique direct_claiming is never a puzzle's hardest step: as in Sudoku Explainer, a direct form counts only "
     "when its removals leave a hidden single in a block, and claiming removes the digit only from the block that "
     "keeps it in two cells or more\n", 1},
    {"TechniqueOutsideLevel", {"-t", "x_wing", "-l", "6.0-7.0"}, "Technique x_wing is rated 3.2, outside level 6.0-7.0\n", 1},
    {"TechniqueOutsideLevelGivenFirst", {"-l", "Extreme", "-t", "XY-Wing", "-c", "3"},
     "Technique XY-Wing is rated 4.2, outside level Extreme\n", 1},
    {"ChainOutsideLevel", {"-t", "nishio forcing chains", "-l", "hard"},
     "Technique nishio forcing chains is rated 7.5 and up, outside level hard\n", 1},
    {"RangeOutsideLevel", {"-t", "bug", "-l", "6.2-"}, "Technique bug is rated 5.6-6.1, outside level 6.2-\n", 1},
    {"TechniqueErrorBeforeUnknownArgument", {"-t", "x", "-x"}, techniqueMessage, 1},
    {"UnknownArgumentBeforeLevelClash", {"-t", "x_wing", "-l", "extreme", "-x"}, "Argument '-x' not known\n", 1},
    {"TechniqueCheckedInSolveMode", {"-p", uniquePuzzle, "-t", "x"}, techniqueMessage, 1},
    {"NoEffectInSolveMode", {"-t", "x_wing", "-p", uniquePuzzle}, solution, 0},
    // Counts no puzzle can have end the run at once, the message naming what was asked together.
    {"TechniqueWithUnreachableCount", {"-t", "x_wing", "-n", "70"}, "No puzzle found for -t x_wing -n 70\n", 2},
    {"TechniqueWithUnreachableCountAndMoreInABatch",
     {"-t", "Pointing", "-l", "hard", "-n", "66", "-g", "3", "-y", "Mirror", "-c", "2"}, "", 2,
     "No puzzle found for -t Pointing -l hard -n 66 -g 3 -y Mirror\n"},
};

// The argument is echoed between quotes exactly as given, so "-%s%n" appears literally in the
// output. An unknown argument placed before -h or before a short -p is the error that is reported.
const CliCase unknownCases[] = {
    {"LoneDash", {"-"}, "Argument '-' not known\n", 1},
    {"EmptyArgument", {""}, "Argument '' not known\n", 1},
    {"NoDash", {"x"}, "Argument 'x' not known\n", 1},
    {"OptionLetterWithoutDash", {"p", uniquePuzzle}, "Argument 'p' not known\n", 1},
    {"UnknownLetter", {"-x"}, "Argument '-x' not known\n", 1},
    {"UnknownLetterWithValue", {"-x", "5"}, "Argument '-x' not known\n", 1},
    {"UnknownLetterLastAfterPuzzle", {"-p", uniquePuzzle, "-x"}, "Argument '-x' not known\n", 1},
    {"NoDashAfterValue", {"-n", "5", "x"}, "Argument 'x' not known\n", 1},
    {"DoubleDash", {"--p", uniquePuzzle}, "Argument '--p' not known\n", 1},
    {"LeadingSpace", {" -p", uniquePuzzle}, "Argument ' -p' not known\n", 1},
    {"PercentIsNotAFormat", {"-%s%n"}, "Argument '-%s%n' not known\n", 1},
    {"OtherDoubleDashWord", {"--other"}, "Argument '--other' not known\n", 1},
    {"HelpWithSuffix", {"--helpme"}, "Argument '--helpme' not known\n", 1},
    {"VersionSingleDash", {"-version"}, "Argument '-version' not known\n", 1},
    {"UnknownBeforeHelp", {"-x", "-h"}, "Argument '-x' not known\n", 1},
    {"BadArgumentBeforeShortPuzzle", {"-x", "-p", "123"}, "Argument '-x' not known\n", 1},
};

// Only a puzzle shorter than 81 characters is rejected; a longer one is cut to its first 81, as
// LongerPuzzleRestIgnored shows. In DashValueIsAShortPuzzle, "-n" is taken as the 2-character
// puzzle text.
const std::string shortMessage = "Puzzle must have 81 characters\n";

// A later -p is checked even after a good one, so ShortAfterGoodPuzzle fails although the first
// puzzle could be solved.
const CliCase shortPuzzleCases[] = {
    {"ShortPuzzle", {"-p", "123"}, shortMessage, 1},
    {"EmptyPuzzle", {"-p", ""}, shortMessage, 1},
    {"EightyCharacters", {"-p", uniquePuzzle.substr(0, 80)}, shortMessage, 1},
    {"ShortBeforeBadArgument", {"-p", "123", "-x"}, shortMessage, 1},
    {"ShortBeforeOptionWithoutValue", {"-p", "123", "-n"}, shortMessage, 1},
    {"ShortAfterGoodPuzzle", {"-p", uniquePuzzle, "-p", "123"}, shortMessage, 1},
    {"DashValueIsAShortPuzzle", {"-p", "-n", "5"}, shortMessage, 1},
};

// Solve mode exits 0 in every row. It prints the solution's fields only when there is exactly one
// solution, and prints nothing for a stray character, repeated givens, a contradiction, or two or
// more solutions. A complete valid grid prints itself.
const CliCase solveCases[] = {
    {"UniquePuzzle", {"-p", uniquePuzzle}, solution, 0},
    {"UpperP", {"-P", uniquePuzzle}, solution, 0},
    {"PuzzleWord", {"-puzzle", uniquePuzzle}, solution, 0},
    {"OptionsAfterPuzzle", {"-p", uniquePuzzle, "-n", "5", "-g", "3", "-s", "1"}, solution, 0},
    {"OptionsBeforePuzzle", {"-N", "5", "-G", "3", "-S", "1", "-p", uniquePuzzle}, solution, 0},
    {"OptionLikeValue", {"-g", "-x", "-p", uniquePuzzle}, solution, 0},
    {"LongerPuzzleRestIgnored", {"-p", uniquePuzzle + "123456789 .x"}, solution, 0},
    {"SecondPuzzleReplacesFirst", {"-p", relabelledGrid(), "-p", uniquePuzzle}, solution, 0},
    {"SecondGridReplacesPuzzle", {"-p", uniquePuzzle, "-p", relabelledGrid()}, fieldsOf(relabelledGrid()), 0},
    {"CompleteGridPrintsItself", {"-p", validGrid}, solution, 0},
    {"FullStopIsAnEmptyCell", {"-p", withCells(validGrid, {40}, '.')}, solution, 0},
    {"FullStopsForEmptyCells", {"-p", withFullStops(uniquePuzzle)}, solution, 0},
    {"FullStopsAndZerosMixed", {"-p", withCells(withFullStops(uniquePuzzle), {2, 3}, '0')}, solution, 0},
    {"StrayCharacter", {"-p", withCells(uniquePuzzle, {80}, 'x')}, "", 0},
    {"SpaceForAnEmptyCell", {"-p", withCells(uniquePuzzle, {2}, ' ')}, "", 0},
    // Puzzles with one solution on which a search that branches only on two-candidate
    // cells stalls (top95 lines 4 and 6, 17-clue line 344): solved all the same.
    {"HardPuzzle", {"-p", hardPuzzle}, onlySolutionFields(hardPuzzle), 0},
    {"HardPuzzleWithFullStops",
     {"-p", "......52..8.4......3...9...5.1...6..2..7........3.....6...1..........7.4.......3."},
     onlySolutionFields("......52..8.4......3...9...5.1...6..2..7........3.....6...1..........7.4.......3."),
     0},
    {"SeventeenGivens", {"-p", seventeenGivens}, onlySolutionFields(seventeenGivens), 0},
    {"LetterInCompleteGrid", {"-p", withCells(validGrid, {0}, 'a')}, "", 0},
    {"HighByteInCompleteGrid", {"-p", withCells(validGrid, {0}, '\xe9')}, "", 0},
    {"RepeatedGivens", {"-p", withCells(uniquePuzzle, {2}, '3')}, "", 0},
    {"CompleteGridWithSwappedCells", {"-p", "354678912" + validGrid.substr(9)}, "", 0},
    {"TwoSolutions", {"-p", withCells(validGrid, {32, 35, 41, 44}, '0')}, "", 0},
    // Fourteen givens and very many solutions: the search stops at the second.
    {"SparsePuzzleWithManySolutions",
     {"-p", "005000987040050001007000000200048000090100000600000000000000000000000000000000000"},
     "",
     0},
    {"ThousandsOfSolutions",  // 3,540
     {"-p", "000600050005000400000700801000000000530092000000030100006000000070340200200068003"},
     "",
     0},
    {"OneRowGiven", {"-p", validGrid.substr(0, 9) + std::string(72, '0')}, "", 0},
    {"EmptyBoard", {"-p", std::string(81, '0')}, "", 0},
    {"Contradiction", {"-p", testgrids::cellZeroBlocked}, "", 0},
};

// Names are matched without regard to case ("FIELDS"), and "letter" alone is not a format.
const std::string formatMessage = "Format must be fields, 81, grid, json, pdf, pdf-letter or svg\n";
// The 81 format ends its line with '\n', unlike the fields format, whose 161 bytes have no line
// end.
const std::string line81 = validGrid + "\n";

// -f is checked where it stands, in every mode; names in any case; nonet's own format can be
// named. In every format but that one, standard output holds only data: a lone run's
// no-puzzle message goes to standard error.
const CliCase formatCases[] = {
    {"FormatAlone", {"-f"}, "Usage: -f format\n", 1},
    {"UpperFormatAloneAfterValues", {"-s", "1", "-F"}, "Usage: -f format\n", 1},
    {"UnknownFormat", {"-f", "csv"}, formatMessage, 1},
    {"EmptyFormat", {"-f", ""}, formatMessage, 1},
    {"FormatWithSuffix", {"-f", "jsonl"}, formatMessage, 1},
    {"PaperAlone", {"-f", "letter"}, formatMessage, 1},
    {"FormatErrorBeforeUnknownArgument", {"-f", "x", "-x"}, formatMessage, 1},
    {"FormatCheckedInSolveMode", {"-p", uniquePuzzle, "-f", "x"}, formatMessage, 1},
    {"FormatAfterShortPuzzle", {"-p", "123", "-f", "x"}, "Puzzle must have 81 characters\n", 1},
    {"OwnFormatByName", {"-f", "FIELDS", "-p", uniquePuzzle}, solution, 0},
    {"EightyOne", {"-p", uniquePuzzle, "-f", "81"}, line81, 0},
    {"LastFormatCounts", {"-f", "json", "-p", uniquePuzzle, "-F", "81"}, line81, 0},
    {"EightyOneNoSolution", {"-f", "81", "-p", withCells(validGrid, {32, 35, 41, 44}, '0')}, "", 0},
    {"EightyOneRatesAsTheOwnFormat", {"-f", "81", "-r", uniquePuzzle}, "1.2|easy|Hidden Single\n", 0},
    {"GridNoPuzzleMessageOnStandardError", {"-f", "grid", "-n", "70"}, "", 2, "No puzzle found for -n 70 -g 0\n"},
    {"JsonNoPuzzleMessageOnStandardError", {"-f", "json", "-l", "easy", "-n", "70"}, "", 2,
     "No puzzle found for -l easy -n 70\n"},
};

// A value-parameterized fixture: each instantiation below turns every row of its table into one
// test.
class Cli : public ::testing::TestWithParam<CliCase> {};

// Each case starts the program once, through runNonet, and checks all three outputs, so a message
// on the wrong stream fails even when the status is right.
TEST_P(Cli, PrintsExactBytesAndStatus) {
    const CliCase& c = GetParam();
    const RunResult r = runNonet(c.args);
    EXPECT_EQ(r.out, c.out);  // byte for byte: no trailing newline
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
}

// gtest needs unique names made of letters, digits and underscores. Rows such as
// NoEffectInSolveMode appear in three tables, and they stay distinct because each table is
// instantiated under its own prefix.
const auto caseName = [](const auto& p) { return std::string(p.param.name); };

INSTANTIATE_TEST_SUITE_P(Usage, Cli, ::testing::ValuesIn(usageCases), caseName);
INSTANTIATE_TEST_SUITE_P(Unknown, Cli, ::testing::ValuesIn(unknownCases), caseName);
INSTANTIATE_TEST_SUITE_P(ShortPuzzle, Cli, ::testing::ValuesIn(shortPuzzleCases), caseName);
INSTANTIATE_TEST_SUITE_P(Solve, Cli, ::testing::ValuesIn(solveCases), caseName);
INSTANTIATE_TEST_SUITE_P(Count, Cli, ::testing::ValuesIn(countCases), caseName);
INSTANTIATE_TEST_SUITE_P(Shape, Cli, ::testing::ValuesIn(shapeCases), caseName);
INSTANTIATE_TEST_SUITE_P(Practice, Cli, ::testing::ValuesIn(practiceCases), caseName);
INSTANTIATE_TEST_SUITE_P(Format, Cli, ::testing::ValuesIn(formatCases), caseName);

// Help: every spelling prints the same synopsis and option table to standard output, with
// status 0, wherever it stands, unless an error comes first; a help word taken as a value
// is a value.
TEST(CliHelp, EverySpellingPrintsTheSameHelp) {
    const RunResult help = runNonet({"-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // rfind with position 0 succeeds only when the synopsis starts the output, so this is a prefix
    // check.
    EXPECT_EQ(help.out.rfind("Usage: nonet [-n numberToHide] [-g numberOfGuesses] [-s seed] [-c count]\n", 0), 0u);
    for (const char* option : {"-n numberToHide", "-g numberOfGuesses", "-s seed", "-c count", "-l level",
                               "-y symmetry", "-f format", "-p puzzle", "-h, --help", "--version"})
        EXPECT_NE(help.out.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    EXPECT_EQ(help.out.back(), '\n');
    // Help wins over what follows it: "-x" after -h and "-c 0" after -h are never reported, yet
    // UnknownBeforeHelp shows that an error placed before -h still wins.
    const std::vector<std::vector<std::string>> spellings = {
        {"-help"}, {"--help"}, {"-H"}, {"-n", "30", "-h", "-x"}, {"-p", uniquePuzzle, "--help"}, {"-h", "-c", "0"}};
    for (const auto& args : spellings) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const RunResult r = runNonet(args);
        EXPECT_EQ(r.out, help.out);
        EXPECT_EQ(r.status, 0);
    }
    // Here "-h" is read as the seed, so the run makes a puzzle line. The puzzle's fields lose one
    // digit for each of the 30 empty cells (161 - 30 = 131), then one '|', then 161 for the
    // solution: 293 bytes, with no line end.
    EXPECT_EQ(runNonet({"-s", "-h", "-n", "30"}).out.size(), 161u + 1 + 161u - 30) << "-h as the seed's value";
}

TEST(CliHelp, VersionPrintsTheProjectVersion) {
    // "-x" after --version is never reported, so --version ends the run as soon as it is read.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--version"}, {"-n", "5", "--version", "-x"}}) {
        const RunResult r = runNonet(args);
        EXPECT_EQ(r.out, std::string("nonet ") + NONET_VERSION + "\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
    }
}

// Zero '|' shows this is solve output, not a generate line; no '\n' shows the fields are printed
// without a line end.
TEST(CliSolveMode, CompleteGridOutputIs161CharactersWithoutLineEnd) {
    const RunResult r = runNonet({"-p", validGrid});
    EXPECT_EQ(r.out.size(), 161u);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), ':'), 80);
    EXPECT_EQ(r.out.find_first_of("|\n"), std::string::npos);
}

// Generate mode: the puzzle line "puzzle|solution", checked for its shape.
struct PuzzleLine {
    // Filled by isPuzzleLine. A 0 in `puzzle` is an empty cell, and emptyCells counts those zeros.
    Grid puzzle{}, solution{};
    int emptyCells = 0;
};

::testing::AssertionResult isPuzzleLine(const RunResult& r, PuzzleLine* line) {
    // Checks run from cheapest to the full solution count. Each failure returns its own message,
    // which EXPECT_TRUE and ASSERT_TRUE print.
    if (r.status != 0 || !r.err.empty())
        return ::testing::AssertionFailure() << "status " << r.status << ", stderr '" << r.err << "'";
    const size_t bar = r.out.find('|');
    // More than one '|' would make the second half fail to parse in a way that hides the cause, so
    // exactly one bar is required first.
    if (bar == std::string::npos || r.out.find('|', bar + 1) != std::string::npos)
        return ::testing::AssertionFailure() << "not exactly one '|': " << r.out;
    if (!gridFromFields(r.out.substr(0, bar), &line->puzzle) ||
        !gridFromFields(r.out.substr(bar + 1), &line->solution))
        return ::testing::AssertionFailure() << "not two grids of 81 fields: " << r.out;
    if (!isValidSolution(line->solution)) return ::testing::AssertionFailure() << "solution breaks the rules";
    // Every given of the puzzle must equal the solution's digit in the same cell; otherwise the
    // line pairs a puzzle with a grid that does not solve it.
    if (!agreesWithGivens(line->puzzle, line->solution))
        return ::testing::AssertionFailure() << "puzzle disagrees with its solution";
    // Uniqueness is judged by the test-only counter, not by the program's own solver.
    if (countSolutions(line->puzzle) != 1) return ::testing::AssertionFailure() << "puzzle not unique";
    line->emptyCells = static_cast<int>(std::count(line->puzzle.begin(), line->puzzle.end(), 0));
    return ::testing::AssertionSuccess();
}

TEST(CliGenerateMode, NoArgumentsPrintsOnePuzzleLine) {
    PuzzleLine line;
    EXPECT_TRUE(isPuzzleLine(runNonet({}), &line));
}

TEST(CliGenerateMode, NumberOptionWithDashValueSetsZeroAndStaysInGenerateMode) {
    // -n -p: the value is the text "-p", which reads as 0: count mode, one cell emptied.
    PuzzleLine line;
    // "-p" here is a value, so the run stays in generate mode and must still print a well-formed,
    // unique puzzle line.
    ASSERT_TRUE(isPuzzleLine(runNonet({"-n", "-p", "-s", "3"}), &line));
    EXPECT_EQ(line.emptyCells, 1);
}

TEST(CliGenerateMode, CountTargetEmptiesThatManyCells) {
    PuzzleLine line;
    // With a fixed seed, -n 30 must leave exactly 30 empty cells, not merely at most 30.
    ASSERT_TRUE(isPuzzleLine(runNonet({"-n", "30", "-s", "5"}), &line));
    EXPECT_EQ(line.emptyCells, 30);
}

// Option spellings that must mean the same: same seed and options, same bytes.
TEST(CliGenerateMode, EquivalentArgumentListsGiveTheSameLine) {
    // Each group lists spellings that must print the same bytes. Trailing junk is ignored ("7x"
    // reads as 7), "x" and "-p" read as 0, a repeated option keeps its last value ("-s 1 -s 7",
    // "-N 99 -n 12"), and "-g 0" or "-G x" equals leaving -g out.
    const std::vector<std::vector<std::vector<std::string>>> groups = {
        {{"-s", "7"}, {"-s", "7"}, {"-S", "7"}, {"-seed", "7x"}, {"-s", "1", "-s", "7"}},
        {{"-n", "12", "-s", "4"}, {"-n", "12x", "-s", "4"}, {"-N", "99", "-n", "12", "-S", "4"}},
        {{"-n", "x", "-s", "2"}, {"-n", "0", "-s", "2"}, {"-n", "-p", "-s", "2"}},
        {{"-g", "0", "-n", "20", "-s", "6"}, {"-G", "x", "-N", "20", "-S", "6"}, {"-n", "20", "-s", "6"}},
    };
    for (const auto& group : groups) {
        const RunResult first = runNonet(group[0]);
        PuzzleLine line;
        // The first spelling must itself be a valid line. Without this check, a group whose every
        // run printed the same error would pass.
        ASSERT_TRUE(isPuzzleLine(first, &line));
        for (const auto& args : group) {
            SCOPED_TRACE(::testing::PrintToString(args));
            // group[0] is compared with itself too, which checks that a fixed seed gives the same
            // bytes on a second run.
            EXPECT_EQ(runNonet(args).out, first.out);
        }
    }
}

}  // namespace
