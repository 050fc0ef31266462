// nonet's own format (writers.h): what the other formats share of it, and its writers.
#pragma once

#include "writers/writers.h"

namespace writers {

/// A grid ('.' an empty cell) as 81 fields separated by ':'.
void appendFields(const char* grid, Output* out);

/// A rating in tenths with one decimal: "7.2", "11.5".
void appendTenths(int tenths, Output* out);

/// "7.2|extreme|Forcing Chain", with '+' after the rating when it is a lower bound.
void appendRatingLine(const nonet_rating& rating, Output* out);

void writeFieldsMade(const Writer& writer, const nonet_puzzle& made, Output* out);
void writeFieldsAnswer(const Writer& writer, Action action, const Answer& answer, Output* out);

}  // namespace writers
