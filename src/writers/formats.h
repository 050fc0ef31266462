// Each format's writers, behind the front door (writers.h), which picks one per call.
#pragma once

#include "writers/writers.h"

namespace writers {

// nonet's own format (fields.cpp).
void writeFieldsMade(const Writer& writer, const nonet_puzzle& made, Output* out);
void writeFieldsAnswer(const Writer& writer, Action action, const Answer& answer, Output* out);

// "81": grids as 81 characters (line81.cpp).
void writeLine81Made(const nonet_puzzle& made, Output* out);
void writeLine81Answer(const Writer& writer, Action action, const Answer& answer, Output* out);

// Readable boards (grid.cpp).
void writeGridMade(const nonet_puzzle& made, Output* out);
void writeGridAnswer(const Writer& writer, Action action, const Answer& answer, Output* out);

// JSON Lines (json.cpp).
void writeJsonMade(const nonet_puzzle& made, const nonet_rating* rating, Output* out);
void writeJsonAnswer(const Writer& writer, Action action, const Answer& answer, Output* out);

// One SVG document per line (svg.cpp).
void writeSvgMade(const nonet_puzzle& made, const nonet_rating* rating, Output* out);
void writeSvgAnswer(const Writer& writer, Action action, const Answer& answer, Output* out);

// Pages of puzzles, then pages of their solutions (pdf.cpp). A document is started at its
// first puzzle; a run without one writes nothing.
void writePdfMade(Writer* writer, const nonet_puzzle& made, const nonet_rating* rating, Output* out);
void writePdfAnswer(Writer* writer, Action action, const Answer& answer, Output* out);
void finishPdf(Writer* writer, Output* out);

}  // namespace writers
