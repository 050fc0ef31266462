// -p -, -r - and -e -: one answer per input line, in order, in constant memory. One thread
// answers line after line; with -j above 1, worker threads answer chunks of lines and the
// main thread writes them in order (parallel_stream.cpp). Standard output is flushed before
// every read that may wait, so a caller that writes one line and waits for its answer gets
// it, while a file is answered in large writes.
#include <cstdio>
#include <cstring>

#include "driver/stream.h"

namespace {

void flushBeforeRead(int, void*) { std::fflush(stdout); }

}  // namespace

void answerLine(const AnswerAsked& asked, const char* text, int length, long long number, writers::Answer* answer) {
    answer->line = number;
    answerPuzzle(asked, text, static_cast<std::size_t>(length), answer);
}

bool writeAnsweredLine(writers::Writer* writer, Action action, const writers::Answer& answer, writers::Output* out) {
    const bool isPuzzle = answer.status != NONET_NOT_A_PUZZLE;
    if (!isPuzzle) std::fprintf(stderr, "Line %lld: %s\n", answer.line, answer.message.c_str());
    writers::writeAnswer(writer, action, answer, out);
    return isPuzzle;
}

int finishStream(const InputBuffer& input, bool allPuzzles) {
    if (input.readError != 0) {
        std::fprintf(stderr, "Cannot read standard input: %s\n", std::strerror(input.readError));
        return exitBadInput;
    }
    return allPuzzles ? exitOk : exitBadInput;
}

int runPuzzleStream(int inputFd, Action action, int jobs, writers::Format format) {
    const int threads = threadsOf(jobs);
    if (threads > 1) return runParallelStream(inputFd, action, threads, format);
    InputBuffer input;  // 64 KiB on the stack, for the length of the run
    startInput(&input, inputFd, flushBeforeRead, nullptr);
    writers::Writer writer;
    writers::startWriting(&writer, format, false, true);
    writers::Answer answer;
    writers::Output out;
    bool allPuzzles = true;
    BoardReader boards;  // 24 KiB on the stack
    startBoards(&boards);
    LineHead line;
    const AnswerAsked asked = answerAskedOf(action, format);
    while (readPuzzleText(&input, &boards, &line)) {
        answerLine(asked, line.text, line.length, line.number, &answer);
        allPuzzles = writeAnsweredLine(&writer, action, answer, &out) && allPuzzles;
        emit(&out);
    }
    writers::finishWriting(&writer, &out);
    emit(&out);
    return finishStream(input, allPuzzles);
}
