// Fuzzes the puzzle stream (-p -, -r -, -e -) with arbitrary bytes, through runPuzzleStream
// as main calls it. The first input byte chooses the action (its value modulo 3: solve, rate,
// explain) and the threads (one, or two answering chunks of lines: -j 2, which must answer
// exactly as one); the other bytes are standard input. Every answer is checked: one per input line,
// in order; for a puzzle line (its first 81 characters, a line of nonet's own output format,
// or one of its JSON lines) an answer exactly when the test-only counter finds exactly one solution, else
// nothing; for any other line nothing and one message on standard error; exit status 1
// exactly when some line was no puzzle (a UTF-8 byte-order mark at the very start of the
// input is skipped). A solution must be the counter's; a rating line must
// be well formed, its level the one its rating falls in; an explanation must be well-formed
// step lines whose highest rating is that of the rating line that ends it.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "support/counter.h"

namespace {

int memoryFile(const char* name) {
    const int fd = memfd_create(name, 0);
    if (fd < 0) std::abort();
    return fd;
}

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    return text;
}

// Splits on '\n'; a last piece without a line end is a line when it holds anything.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool areCells(const std::string& text) {
    if (text.size() != 81) return false;
    for (char c : text)
        if (c != '.' && (c < '0' || c > '9')) return false;
    return true;
}

// The 81 characters of a JSON line of nonet's (an object whose first member is "puzzle",
// blanks allowed around its punctuation), when `line` begins as one within its first 162
// characters, as nonet reads it; else "".
std::string jsonPuzzle(const std::string& line) {
    const std::string head = line.substr(0, 162);
    size_t at = 0;
    for (const char* token : {"{", "\"puzzle\"", ":", "\""}) {
        at = head.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || head.compare(at, std::string(token).size(), token) != 0) return "";
        at += std::string(token).size();
    }
    if (head.size() < at + 82 || head[at + 81] != '"') return "";
    return head.substr(at, 81);
}

// The puzzle a line holds, in any form; false when it holds none (fewer than 81 characters,
// or neither 81 cell characters, nor 81 fields then the end, '|', CR, space or tab, nor a
// JSON line of nonet's).
bool puzzleOfLine(const std::string& line, Grid* puzzle) {
    if (line.size() < 81) return false;
    if (areCells(line.substr(0, 81))) {
        *puzzle = gridFromText(line.substr(0, 81));
        return true;
    }
    if (gridFromFields(line.substr(0, line.find_first_of("|\r \t")), puzzle)) return true;
    const std::string json = jsonPuzzle(line);
    if (!areCells(json)) return false;
    *puzzle = gridFromText(json);
    return true;
}

// Reads "R.R" or "R.R+" at the start of `text` into tenths; returns the characters read, 0
// when there is no rating.
size_t readRating(const std::string& text, int* tenths, bool* bounded) {
    size_t at = 0;
    int whole = 0;
    while (at < text.size() && at < 3 && text[at] >= '0' && text[at] <= '9') whole = whole * 10 + text[at++] - '0';
    if (at == 0 || at + 1 >= text.size() || text[at] != '.' || text[at + 1] < '0' || text[at + 1] > '9') return 0;
    *tenths = whole * 10 + text[at + 1] - '0';
    at += 2;
    *bounded = at < text.size() && text[at] == '+';
    return at + *bounded;
}

// The level a rating in tenths falls in, as the help text tables them.
std::string levelOf(int tenths) {
    return tenths < 15 ? "easy" : tenths < 25 ? "medium" : tenths < 45 ? "hard" : tenths < 65 ? "expert" : "extreme";
}

// Whether `answer` is a rating line "R.R[+]|LEVEL|TECHNIQUE"; `tenths` gets its rating.
bool isRatingLine(const std::string& answer, int* tenths) {
    bool bounded = false;
    const size_t at = readRating(answer, tenths, &bounded);
    if (at == 0 || at >= answer.size() || answer[at] != '|') return false;
    const size_t bar = answer.find('|', at + 1);
    if (bar == std::string::npos || answer.substr(at + 1, bar - at - 1) != levelOf(*tenths)) return false;
    const std::string technique = answer.substr(bar + 1);
    for (char c : technique)
        if (c < 0x20 || c > 0x7e || c == '|') return false;
    return technique.empty() == (*tenths == 0);
}

// Whether `answer` is a step line "R.R TECHNIQUE: what it does"; `tenths` gets its rating.
bool isStepLine(const std::string& answer, int* tenths) {
    bool bounded = false;
    const size_t at = readRating(answer, tenths, &bounded);
    return at > 0 && !bounded && at < answer.size() && answer[at] == ' ' && answer.find(": ", at) != std::string::npos;
}

// The expected answer of one line of the solve stream, checked against the counter; aborts
// on a wrong one.
void checkSolution(const std::string& line, const std::string& answer) {
    Grid puzzle{};
    if (!puzzleOfLine(line, &puzzle)) {
        if (!answer.empty()) std::abort();
        return;
    }
    Grid only{};
    const int solutions = countSolutions(puzzle, 2, &only);
    if (answer.empty()) {
        if (solutions == 1) std::abort();
        return;
    }
    Grid printed{};
    if (solutions != 1 || !gridFromFields(answer, &printed) || printed != only) std::abort();
    if (!isValidSolution(printed) || !agreesWithGivens(puzzle, printed)) std::abort();
}

bool hasOneSolution(const std::string& line) {
    Grid puzzle{};
    return puzzleOfLine(line, &puzzle) && countSolutions(puzzle, 2) == 1;
}

// Checks the answers of the rate or explain stream, one input line after the other (an
// explanation spans several answer lines); aborts on a wrong one.
void checkRatings(Action action, const std::vector<std::string>& lines, const std::vector<std::string>& answers) {
    size_t next = 0;
    for (const std::string& line : lines) {
        if (next >= answers.size()) std::abort();
        if (!hasOneSolution(line)) {
            if (!answers[next++].empty()) std::abort();
            continue;
        }
        int highestStep = 0, tenths = 0;
        while (action == Action::explain && next < answers.size() && isStepLine(answers[next], &tenths)) {
            highestStep = std::max(highestStep, tenths);
            ++next;
        }
        if (next >= answers.size() || !isRatingLine(answers[next++], &tenths)) std::abort();
        if (action == Action::explain && highestStep != tenths) std::abort();
    }
    if (next != answers.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static constexpr Action actions[] = {Action::solve, Action::rate, Action::explain};
    const Action action = actions[data[0] % 3];
    const int jobs = 1 + data[0] / 3 % 2;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int in = memoryFile("input"), out = memoryFile("output"), err = memoryFile("errors");
    if (write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
    lseek(in, 0, SEEK_SET);

    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    const int status = runPuzzleStream(in, action, jobs, writers::Format::fields);
    std::fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);

    // A UTF-8 byte-order mark at the very start of the input is no part of its first line.
    const bool marked = input.compare(0, 3, "\xEF\xBB\xBF") == 0;
    const std::vector<std::string> lines = splitLines(marked ? input.substr(3) : input);
    const std::string answers = readAll(out), messages = readAll(err);
    close(in);
    close(out);
    close(err);
    if (!answers.empty() && answers.back() != '\n') std::abort();
    const std::vector<std::string> answerLines = splitLines(answers);
    if (action == Action::solve) {
        if (answerLines.size() != lines.size()) std::abort();
        for (size_t k = 0; k < lines.size(); ++k) checkSolution(lines[k], answerLines[k]);
    } else {
        checkRatings(action, lines, answerLines);
    }
    size_t badLines = 0;
    Grid unused{};
    for (const std::string& line : lines) badLines += !puzzleOfLine(line, &unused);
    if (splitLines(messages).size() != badLines) std::abort();
    if (status != (badLines > 0 ? exitBadInput : exitOk)) std::abort();
    return 0;
}
