// What -p, -r and -e print for one puzzle: the solution, the rating line, or the path.
#include <cstdio>

#include "board/board.h"
#include "driver/driver.h"
#include "rater/rater.h"
#include "solver/solver.h"

// Put together by hand: formatting through printf was a twentieth of rating an easy puzzle.
void writeRatingLine(const rater::Rating& rating) {
    char number[8];  // "10.5+": the rating is below 100.0
    int length = 0;
    if (rating.tenths >= 100) number[length++] = static_cast<char>('0' + rating.tenths / 100 % 10);
    number[length++] = static_cast<char>('0' + rating.tenths / 10 % 10);
    number[length++] = '.';
    number[length++] = static_cast<char>('0' + rating.tenths % 10);
    if (rating.bounded) number[length++] = '+';
    number[length++] = '|';
    std::fwrite(number, 1, static_cast<size_t>(length), stdout);
    std::fputs(rater::levelName(rating.tenths), stdout);
    std::fputc('|', stdout);
    std::fputs(rating.technique, stdout);
}

namespace {

bool writeStepLine(const rater::Step&, const char* line, void*) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    return true;
}

}  // namespace

void writeAnswer(PuzzleAction action, const int* puzzle) {
    if (action == solveAction) {
        int solution[cellCount];
        if (solveExactly(puzzle, solution) == 1) displayJsVersion(solution);
        return;
    }
    rater::Rating rating;
    const int status = action == rateAction ? rater::ratePuzzle(puzzle, &rating)
                                            : rater::explainPuzzle(puzzle, &rating, writeStepLine, nullptr);
    if (status == rater::rateDone || status == rater::rateBounded) writeRatingLine(rating);
}

int runSolveMode() {
    writeAnswer(solveAction, board.arrayFields);
    return exitOk;
}

int runRateMode() {
    writeAnswer(rateAction, board.arrayFields);
    std::fputc('\n', stdout);
    return exitOk;
}

int runExplainMode() {
    writeAnswer(explainAction, board.arrayFields);
    std::fputc('\n', stdout);
    return exitOk;
}
