// The answer to one puzzle of -p, -r or -e, worked out through nonet.h, and the run of a
// puzzle given as an argument.
#include <cstring>

#include "api/puzzle_text.h"
#include "driver/driver.h"

namespace {

int keepStep(const nonet_step* step, void* context) {
    auto* answer = static_cast<writers::Answer*>(context);
    writers::PathStep& kept = answer->steps.emplace_back();
    kept.rating = step->rating;
    kept.technique = step->technique;
    kept.name = step->technique_name;
    kept.text = step->text;
    kept.placed.assign(step->placed, step->placed + step->placed_count);
    kept.removed.assign(step->removed, step->removed + step->removed_count);
    return 0;
}

// A position has 729 characters at least; shorter texts are read as they always were.
bool mayBePosition(std::size_t length) { return length >= positionLength; }

// Reads a position's candidates into the answer. Returns false when the text is no position.
bool readCandidates(const char* text, std::size_t length, writers::Answer* answer) {
    char position[NONET_POSITION_SIZE];
    int hasCandidates = 0;
    if (nonet_read_position(text, length, position, sizeof position, &hasCandidates) != NONET_OK || !hasCandidates)
        return false;
    answer->candidates = position;
    return true;
}

}  // namespace

// Each call of nonet.h reads its puzzle from the text itself, so the puzzle is read out
// first only when the format shows it, or when the text holds a NUL byte (a C string would
// end there, and the message would not name the byte). Reading it twice cost -p - on the
// 17-clue list 5% more instructions than before the command line went through nonet.h.
void answerPuzzle(const AnswerAsked& asked, const char* text, std::size_t length, writers::Answer* answer) {
    answer->puzzle[0] = answer->solution[0] = '\0';
    answer->steps.clear();
    answer->message.clear();
    answer->candidates.clear();
    char line[longestPuzzleText + 1];
    const std::size_t kept = length < longestPuzzleText ? length : longestPuzzleText;
    std::memcpy(line, text, kept);
    line[kept] = '\0';
    const char* puzzle = line;
    answer->status = NONET_OK;
    if (asked.withPuzzle || std::memchr(line, '\0', kept) != nullptr) {
        answer->status = nonet_read_puzzle(text, length, answer->puzzle, sizeof answer->puzzle);
        if (!mayBePosition(length) || !readCandidates(text, length, answer)) puzzle = answer->puzzle;
    } else if (asked.withCandidates && mayBePosition(length)) {
        readCandidates(text, length, answer);
    }
    if (answer->status == NONET_OK) {
        switch (asked.action) {
            case Action::solve: answer->status = nonet_solve(puzzle, answer->solution, sizeof answer->solution); break;
            case Action::rate: answer->status = nonet_rate(puzzle, &answer->rating); break;
            case Action::explain:
                answer->status = nonet_explain(puzzle, keepStep, answer, &answer->rating);
                if (answer->status != NONET_OK) answer->steps.clear();
                break;
        }
    }
    if (answer->status == NONET_OK && asked.withSolution && asked.action != Action::solve)
        answer->status = nonet_solve(puzzle, answer->solution, sizeof answer->solution);
    if (answer->status != NONET_OK) answer->message = nonet_last_message();
}

AnswerAsked answerAskedOf(Action action, writers::Format format) {
    return {action, writers::needsPuzzle(format), writers::needsSolution(format, action), writers::showsCandidates(format)};
}

int runOnePuzzle(const Settings& settings) {
    writers::Writer writer;
    writers::startWriting(&writer, settings.format, false, false);
    writers::Answer answer;
    answer.line = 0;
    answerPuzzle(answerAskedOf(settings.action, settings.format), settings.puzzleText, std::strlen(settings.puzzleText),
                 &answer);
    writers::Output out;
    writers::writeAnswer(&writer, settings.action, answer, &out);
    writers::finishWriting(&writer, &out);
    emit(&out);
    return exitOk;
}
