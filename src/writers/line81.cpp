// "81": a grid as the 81 characters every solver, rater and forum takes, '.' an empty cell;
// a generated puzzle as "PUZZLE|SOLUTION". Ratings and paths hold no grid: they are written
// as in nonet's own format. Every line ends with a line end, a lone one too.
#include "writers/fields.h"
#include "writers/formats.h"

namespace writers {

void writeLine81Made(const nonet_puzzle& made, Output* out) {
    out->append(made.puzzle);
    out->push_back('|');
    out->append(made.solution);
    out->push_back('\n');
}

// -p: the solution; a puzzle without one gets the empty line a stream needs, and nothing
// when it is a lone argument, as in nonet's own format.
void writeLine81Answer(const Writer& writer, Action action, const Answer& answer, Output* out) {
    if (action != Action::solve) {
        writeFieldsAnswer(writer, action, answer, out);
        return;
    }
    if (answer.status == NONET_OK) out->append(answer.solution);
    if (answer.status == NONET_OK || writer.stream) out->push_back('\n');
}

}  // namespace writers
