// The front door: each call goes to the writer of the run's format.
#include "writers/writers.h"

#include "writers/fields.h"

namespace writers {

void startWriting(Writer* writer, Format format, bool batch, bool stream) {
    writer->format = format;
    writer->batch = batch;
    writer->stream = stream;
}

bool showsRating(Format) { return false; }

void writeMade(Writer* writer, const nonet_puzzle& made, const nonet_rating*, Output* out) {
    writeFieldsMade(*writer, made, out);
}

void writeAnswer(Writer* writer, Action action, const Answer& answer, Output* out) {
    writeFieldsAnswer(*writer, action, answer, out);
}

void finishWriting(Writer*, Output*) {}

}  // namespace writers
