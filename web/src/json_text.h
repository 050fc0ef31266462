// A small JSON writer for the WebAssembly module's answers: the JavaScript side reads each
// answer with one JSON.parse, so no struct layout crosses the boundary.
#pragma once

#include <string>

#include "nonet.h"

namespace web {

/// Appends `text` as a JSON string (quoted; quotes, backslashes and control bytes escaped;
/// other bytes as they are: the library writes ASCII, a puzzle's bytes may be any).
void appendString(std::string* out, const char* text);

/// Appends a rating in tenths as a JSON number with one decimal: 72 gives 7.2.
void appendRating(std::string* out, int tenths);

/// Appends {"rating","bounded","level","technique","techniqueKey"} for `rating`, and
/// "hardestStep" when `withHardestStep`.
void appendRatingObject(std::string* out, const nonet_rating& rating, bool withHardestStep);

/// Appends {"rating","technique","techniqueKey","text","placed","removed"} for `step`,
/// placed and removed as lists of [cell, digit].
void appendStep(std::string* out, const nonet_step& step);

/// The answer of a call that failed with `status`:
/// {"error":{"status":N,"statusText":"...","message":"..."}}, the message the calling
/// thread's last one.
std::string errorAnswer(nonet_status status);

}  // namespace web
