// nonet's own format (writers.h): what the other text formats share of it.
#pragma once

#include "writers/writers.h"

namespace writers {

/// A grid ('.' an empty cell) as 81 fields separated by ':'.
void appendFields(const char* grid, Output* out);

/// A rating in tenths with one decimal: "7.2", "11.5".
void appendTenths(int tenths, Output* out);

/// "7.2|extreme|Forcing Chain", with '+' after the rating when it is a lower bound.
void appendRatingLine(const nonet_rating& rating, Output* out);

/// With NONET_OK, the -e lines of the answer's steps (none for -r), then its rating line
/// without a line end; nothing otherwise.
void appendPathAndRating(const Answer& answer, Output* out);

}  // namespace writers
