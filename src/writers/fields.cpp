// nonet's own format: a grid as 81 fields separated by ':', an empty cell an empty field; a
// generated puzzle as "PUZZLE|SOLUTION"; a rating as "RATING|LEVEL|TECHNIQUE"; a path as the
// steps' lines, then the rating line.
#include "writers/fields.h"

#include "writers/formats.h"

namespace writers {

// Built in a local buffer and appended at once: a character at a time cost -p - 3% of its
// instructions.
void appendFields(const char* grid, Output* out) {
    char fields[161];
    int length = 0;
    for (int cell = 0; cell < 81; ++cell) {
        fields[length] = grid[cell];
        length += grid[cell] != '.';
        if (cell < 80) fields[length++] = ':';
    }
    out->append(fields, static_cast<size_t>(length));
}

void appendTenths(int tenths, Output* out) {
    if (tenths >= 100) out->push_back(static_cast<char>('0' + tenths / 100));
    out->push_back(static_cast<char>('0' + tenths / 10 % 10));
    out->push_back('.');
    out->push_back(static_cast<char>('0' + tenths % 10));
}

void appendRatingLine(const nonet_rating& rating, Output* out) {
    appendTenths(rating.rating, out);
    if (rating.bounded) out->push_back('+');
    out->push_back('|');
    out->append(rating.level);
    out->push_back('|');
    out->append(rating.technique_name);
}

void writeFieldsMade(const Writer& writer, const nonet_puzzle& made, Output* out) {
    appendFields(made.puzzle, out);
    out->push_back('|');
    appendFields(made.solution, out);
    if (writer.batch) out->push_back('\n');
}

void appendPathAndRating(const Answer& answer, Output* out) {
    if (answer.status != NONET_OK) return;
    for (const PathStep& step : answer.steps) {
        out->append(step.text);
        out->push_back('\n');
    }
    appendRatingLine(answer.rating, out);
}

// A puzzle without one solution, or no puzzle, gets nothing but the line end a stream needs
// (and -r and -e always end their line).
void writeFieldsAnswer(const Writer& writer, Action action, const Answer& answer, Output* out) {
    if (action != Action::solve)
        appendPathAndRating(answer, out);
    else if (answer.status == NONET_OK)
        appendFields(answer.solution, out);
    if (writer.stream || action != Action::solve) out->push_back('\n');
}

}  // namespace writers
