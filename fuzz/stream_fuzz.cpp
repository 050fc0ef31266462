// Fuzzes the puzzle stream (-p -, -r -, -e -) with arbitrary bytes, through runPuzzleStream
// as main calls it. The first input byte chooses the action (its value modulo 3: solve, rate,
// explain) and the threads (one, or two answering chunks of lines: -j 2, which must answer
// exactly as one); the other bytes are standard input. Every answer is checked: one per input
// puzzle, in order; for a puzzle line (its first 81 characters, a line of nonet's own output
// format, one of its JSON lines, 81 cells with blanks and drawing characters between them, or
// a position with candidates) and for a board drawn over lines (nine rows, rules between the
// bands, the blank lines after it skipped) an answer exactly when the test-only counter finds
// exactly one solution (within a position's candidates), else nothing; for any other line
// nothing and one message on standard error; exit status 1 exactly when some line was no
// puzzle (a UTF-8 byte-order mark at the very start of the input is skipped). A solution must be the counter's; a rating line must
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

bool isCell(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// Whether `text` (729 characters) is a position: at place p of each cell '.', '0' or p + 1.
bool arePlaces(const std::string& text) {
    if (text.size() != 729) return false;
    for (size_t k = 0; k < 729; ++k)
        if (text[k] != '.' && text[k] != '0' && text[k] != static_cast<char>('1' + k % 9)) return false;
    return true;
}

// A puzzle as nonet reads it: 81 cells, or a position's 729 places.
struct Read {
    Grid grid{};
    std::string position;  // non-empty for a position
};

// The string member `name` of a JSON object at `at` (after "{" or ","), `size` characters
// long, as nonet reads it; "" when it is not there.
std::string jsonMember(const std::string& head, size_t at, const std::string& name, size_t size, size_t* end) {
    for (const std::string& token : {name, std::string(":"), std::string("\"")}) {
        at = head.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || head.compare(at, token.size(), token) != 0) return "";
        at += token.size();
    }
    if (head.size() < at + size + 1 || head[at + size] != '"') return "";
    *end = at + size + 1;
    return head.substr(at, size);
}

// A JSON line of nonet's: an object whose first member is "puzzle" (81 cells), maybe followed
// by "candidates" (729 places), or whose first member is "candidates".
bool jsonPuzzle(const std::string& line, Read* read) {
    const std::string head = line.substr(0, 2048);
    size_t at = head.find_first_not_of(" \t\r\n");
    if (at == std::string::npos || head[at] != '{') return false;
    size_t end = 0;
    const std::string cells = jsonMember(head, at + 1, "\"puzzle\"", 81, &end);
    if (cells.empty()) {
        read->position = jsonMember(head, at + 1, "\"candidates\"", 729, &end);
        return arePlaces(read->position);
    }
    if (!areCells(cells)) return false;
    read->grid = gridFromText(cells);
    const size_t comma = head.find_first_not_of(" \t\r\n", end);
    if (comma != std::string::npos && head[comma] == ',') {
        const std::string places = jsonMember(head, comma + 1, "\"candidates\"", 729, &end);
        if (arePlaces(places)) read->position = places;
    }
    return true;
}

// Cells read in order with blanks, line ends and '|', '-', '+' between them: 81 make a
// puzzle, 729 a position.
bool looseCells(const std::string& line, Read* read) {
    std::string cells;
    for (const char c : line.substr(0, 2048)) {
        if (std::string(" \t\r\n|-+").find(c) != std::string::npos) continue;
        if (!isCell(c)) return false;
        cells += c;
    }
    if (cells.size() == 81) {
        read->grid = gridFromText(cells);
        return true;
    }
    if (!arePlaces(cells)) return false;
    read->position = cells;
    return true;
}

// The puzzle a line holds, in any form; false when it holds none.
bool puzzleOfLine(const std::string& line, Read* read) {
    *read = Read{};
    if (line.size() < 81) return false;
    if (areCells(line.substr(0, 81))) {
        size_t run = 0;
        while (run < line.size() && run < 730 && isCell(line[run])) ++run;
        if (run <= 162) {
            read->grid = gridFromText(line.substr(0, 81));
            return true;
        }
        if (run != 729 || !arePlaces(line.substr(0, 729))) return false;
        read->position = line.substr(0, 729);
        return true;
    }
    const std::string head = line.substr(0, 162);
    if (gridFromFields(head.substr(0, head.find_first_of("|\r \t")), &read->grid)) return true;
    return jsonPuzzle(line, read) || looseCells(line, read);
}

// The count of solutions (up to two) of what was read, the only one into `only`.
int solutionsOf(const Read& read, Grid* only = nullptr) {
    return read.position.empty() ? countSolutions(read.grid, 2, only) : countSolutionsWithin(read.position, 2, only);
}

// A puzzle of the stream: one line, or a board's rows joined; numbered by its first line.
struct Record {
    std::string text;
    bool board;
};

enum class Kind { row, rule, blank, other };

// What a line is to a board: a row has nine cells and only blanks and '|' beside them; a rule
// has '-' and only '+', '|' and blanks beside; a blank line only blanks.
Kind kindOf(const std::string& line) {
    int cells = 0, dashes = 0;
    for (const char c : line.substr(0, 2048)) {
        if (isCell(c)) ++cells;
        else if (c == '-') ++dashes;
        else if (std::string(" \t\r|+").find(c) == std::string::npos) return Kind::other;
    }
    if (cells == 9 && dashes == 0) return Kind::row;
    if (cells == 0) return dashes > 0 ? Kind::rule : Kind::blank;
    return Kind::other;
}

// The stream's puzzles: boards of nine rows (rules after the third and sixth) joined into one,
// the blank lines after a board skipped, the lines of a board that breaks off one by one.
std::vector<Record> recordsOf(const std::vector<std::string>& lines) {
    std::vector<Record> records;
    bool afterBoard = false;
    for (size_t k = 0; k < lines.size();) {
        const Kind kind = kindOf(lines[k]);
        if (kind == Kind::blank && afterBoard) {
            ++k;
            continue;
        }
        afterBoard = false;
        if (kind != Kind::row) {
            records.push_back({lines[k++], false});
            continue;
        }
        std::string cells;
        size_t at = k;
        int rows = 0;
        while (at < lines.size() && rows < 9) {
            const Kind next = kindOf(lines[at]);
            const bool ruleDue = (rows == 3 || rows == 6) && kindOf(lines[at - 1]) == Kind::row;
            if (next == Kind::row) ++rows;
            else if (!(next == Kind::rule && ruleDue)) break;
            for (const char c : lines[at].substr(0, 2048))
                if (isCell(c)) cells += c;
            ++at;
        }
        if (rows == 9) {
            records.push_back({cells, true});
            afterBoard = true;
            k = at;
            continue;
        }
        const size_t broken = std::min(at + 1, lines.size());  // the line that broke it, too
        for (; k < broken; ++k) records.push_back({lines[k], false});
    }
    return records;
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
    Read read;
    if (!puzzleOfLine(line, &read)) {
        if (!answer.empty()) std::abort();
        return;
    }
    Grid only{};
    const int solutions = solutionsOf(read, &only);
    if (answer.empty()) {
        if (solutions == 1) std::abort();
        return;
    }
    Grid printed{};
    if (solutions != 1 || !gridFromFields(answer, &printed) || printed != only) std::abort();
    if (!isValidSolution(printed) || !agreesWithGivens(read.grid, printed)) std::abort();
}

bool hasOneSolution(const std::string& line) {
    Read read;
    return puzzleOfLine(line, &read) && solutionsOf(read) == 1;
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
    std::vector<std::string> lines;
    for (const Record& record : recordsOf(splitLines(marked ? input.substr(3) : input))) lines.push_back(record.text);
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
    Read unused;
    for (const std::string& line : lines) badLines += !puzzleOfLine(line, &unused);
    if (splitLines(messages).size() != badLines) std::abort();
    if (status != (badLines > 0 ? exitBadInput : exitOk)) std::abort();
    return 0;
}
