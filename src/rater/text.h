// Writing steps as text: a bounded buffer writer and the names the families share.
#pragma once

#include <cstdarg>

#include "rater/step.h"

namespace rater {

/// Appends to a fixed buffer, always ended by '\0'; what does not fit is dropped.
struct TextBuffer {
    char* text;
    int size;
    int length;
};

/// Appends printf-style text. None: overflow is cut silently.
void appendText(TextBuffer* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Appends `text` as it is: the plain copy that names need, without printf's cost.
void appendString(TextBuffer* out, const char* text);

/// "r3c4".
void appendCell(TextBuffer* out, int cell);

/// "r3c4 r3c5 r7c1" for `count` cells, separated by `separator`.
void appendCells(TextBuffer* out, const std::uint8_t* cells, int count, const char* separator);

/// "block 4", "row 2", "column 9".
void appendUnit(TextBuffer* out, int unit);

/// ", removed from r1c2 r1c3" or "removed 5 from r1c2, 7 from r1c3": what the step removes,
/// naming the digits when `withDigits`.
void appendRemovals(TextBuffer* out, const Step& step, bool withDigits);

/// The step's technique name, with its subtype ("Unique Loop 6 type 2"), as the reference
/// rater names it. Returns the length written.
int nameStep(const Step& step, char* text, int size);

/// The families whose descriptions live beside their finders append their own details.
void appendUniquenessDetails(TextBuffer* out, const Step& step);
void appendBugDetails(TextBuffer* out, const Step& step);
void appendExclusionDetails(TextBuffer* out, const Step& step);
void appendChainDetails(TextBuffer* out, const Step& step);          // cycles, X-chains, forcing chains
void appendForcingChainsDetails(TextBuffer* out, const Step& step);  // Nishio, multiple, dynamic, nested

/// The inner chains of a nested chain of `level` (2 and up), as its name ends:
/// "Forcing Chains", "Multiple Forcing Chains", "Dynamic Forcing Chains".
const char* nestedChainsName(int level);

}  // namespace rater
