// "json": one JSON object per line (JSON Lines), for programs. The keys are the library's
// words (nonet.h): a grid is 81 characters with '.' for an empty cell, a cell 0..80 row by
// row, a rating a number (3.4). Objects by mode, keys in this order:
//   generate  puzzle, solution, seed, index, rating, bounded, level, technique, technique_key
//   -p        puzzle, status, solution (status "unique" only)
//   (-p, -r and -e of a position carry its candidates, 729 characters, after the puzzle: its
//   held digits)
//   -r        puzzle, status, then with "unique": rating, bounded, level, technique, technique_key
//   -e        as -r, then steps: [{rating, technique, technique_key, text, placed, removed}]
//   no puzzle line (stream), status "invalid", error: the message of standard error
// status is "unique", "none", "several" or "invalid" ("error", with error, when the library
// failed otherwise). placed and removed are lists of [cell, digit].
//
// nlohmann::json is a heavy header: this file is the only one that includes it. The tool is
// built without exceptions, where the library aborts instead of throwing: dump() is told to
// replace bytes that are no UTF-8 rather than fail on them.
#include <nlohmann/json.hpp>

#include "writers/formats.h"

namespace writers {

namespace {

using Json = nlohmann::ordered_json;  // keys in the order they are set

double ratingNumber(int tenths) { return tenths / 10.0; }

const char* techniqueKey(int technique) {
    const char* key = nonet_technique_key(technique);
    return key == nullptr ? "" : key;
}

void setRating(const nonet_rating& rating, Json* object) {
    (*object)["rating"] = ratingNumber(rating.rating);
    (*object)["bounded"] = rating.bounded != 0;
    (*object)["level"] = rating.level;
    (*object)["technique"] = rating.technique_name;
    (*object)["technique_key"] = techniqueKey(rating.technique);
}

Json cellDigits(const std::vector<nonet_cell_digit>& list) {
    Json pairs = Json::array();
    for (const nonet_cell_digit& pair : list) pairs.push_back(Json::array({pair.cell, pair.digit}));
    return pairs;
}

Json stepObject(const PathStep& step) {
    return Json{{"rating", ratingNumber(step.rating)},
                {"technique", step.name},
                {"technique_key", techniqueKey(step.technique)},
                {"text", step.text},
                {"placed", cellDigits(step.placed)},
                {"removed", cellDigits(step.removed)}};
}

const char* statusWord(nonet_status status) {
    switch (status) {
        case NONET_OK: return "unique";
        case NONET_NO_SOLUTION: return "none";
        case NONET_SEVERAL_SOLUTIONS: return "several";
        case NONET_NOT_A_PUZZLE: return "invalid";
        default: return "error";
    }
}

void appendLine(const Json& object, Output* out) {
    out->append(object.dump(-1, ' ', false, Json::error_handler_t::replace));
    out->push_back('\n');
}

// The object of an answer that has a puzzle: its status, and what the action asks for.
Json puzzleAnswer(Action action, const Answer& answer) {
    Json object{{"puzzle", answer.puzzle}};
    if (!answer.candidates.empty()) object["candidates"] = answer.candidates;
    object["status"] = statusWord(answer.status);
    if (answer.status != NONET_OK) {
        if (answer.status != NONET_NO_SOLUTION && answer.status != NONET_SEVERAL_SOLUTIONS)
            object["error"] = answer.message;
        return object;
    }
    if (action == Action::solve) {
        object["solution"] = answer.solution;
        return object;
    }
    setRating(answer.rating, &object);
    if (action == Action::explain) {
        Json steps = Json::array();
        for (const PathStep& step : answer.steps) steps.push_back(stepObject(step));
        object["steps"] = std::move(steps);
    }
    return object;
}

}  // namespace

void writeJsonMade(const nonet_puzzle& made, const nonet_rating* rating, Output* out) {
    Json object{{"puzzle", made.puzzle}, {"solution", made.solution}, {"seed", made.seed}, {"index", made.index}};
    if (rating != nullptr) setRating(*rating, &object);
    appendLine(object, out);
}

// Every answer is one line, a text that is no puzzle too: line k of the output answers line
// k of the input.
void writeJsonAnswer(const Writer& writer, Action action, const Answer& answer, Output* out) {
    if (answer.status != NONET_NOT_A_PUZZLE) {
        appendLine(puzzleAnswer(action, answer), out);
        return;
    }
    Json object;
    if (writer.stream) object["line"] = answer.line;
    object["status"] = statusWord(answer.status);
    object["error"] = answer.message;
    appendLine(object, out);
}

}  // namespace writers
