// What the one-thread and the many-thread answering of a puzzle stream share.
#pragma once

#include "driver/driver.h"
#include "driver/input_lines.h"

/// Works out the answer to the puzzle text `text` (`length` bytes), numbered `number` in the
/// stream (its first line's number).
void answerLine(const AnswerAsked& asked, const char* text, int length, long long number, writers::Answer* answer);

/// Writes an answered line: its message on standard error ("Line K: ...") when it is no
/// puzzle, its answer into `out`. Returns false when it was no puzzle.
bool writeAnsweredLine(writers::Writer* writer, Action action, const writers::Answer& answer, writers::Output* out);

/// The stream's end: "Cannot read standard input: REASON" when reading failed. Returns the
/// run's exit status.
int finishStream(const InputBuffer& input, bool allPuzzles);

/// runPuzzleStream with `threads` (2 or more) worker threads answering chunks of lines.
int runParallelStream(int inputFd, Action action, int threads, writers::Format format);
