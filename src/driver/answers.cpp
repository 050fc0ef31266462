// The answer to one puzzle of -p, -r or -e, worked out through nonet.h, and the run of a
// puzzle given as an argument.
#include <cstring>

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

}  // namespace

void answerPuzzle(Action action, const char* text, std::size_t length, writers::Answer* answer) {
    answer->solution[0] = '\0';
    answer->steps.clear();
    answer->message.clear();
    answer->status = nonet_read_puzzle(text, length, answer->puzzle, sizeof answer->puzzle);
    if (answer->status == NONET_OK) {
        switch (action) {
            case Action::solve:
                answer->status = nonet_solve(answer->puzzle, answer->solution, sizeof answer->solution);
                break;
            case Action::rate: answer->status = nonet_rate(answer->puzzle, &answer->rating); break;
            case Action::explain:
                answer->status = nonet_explain(answer->puzzle, keepStep, answer, &answer->rating);
                if (answer->status != NONET_OK) answer->steps.clear();
                break;
        }
    }
    if (answer->status != NONET_OK) answer->message = nonet_last_message();
}

int runOnePuzzle(const Settings& settings) {
    writers::Writer writer;
    writers::startWriting(&writer, settings.format, false, false);
    writers::Answer answer;
    answer.line = 0;
    answerPuzzle(settings.action, settings.puzzleText, std::strlen(settings.puzzleText), &answer);
    writers::Output out;
    writers::writeAnswer(&writer, settings.action, answer, &out);
    writers::finishWriting(&writer, &out);
    emit(&out);
    return exitOk;
}
