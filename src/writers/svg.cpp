// "svg": one puzzle as a square SVG drawing for a web page or a document, its digits real
// <text> elements that can be selected and searched. Each drawing is one line (SVG needs no
// line ends), so a run of many puzzles gives one drawing per line, line k answering line k of
// a stream, and `split -l 1` cuts them into files. Generate mode, -r and -e draw the puzzle,
// its rating in the drawing's title; -p the solution, the givens black and the digits it
// adds blue.
//
// The drawing is 364 units square: cells of 40 from (2, 2), so that the 3-unit outer border
// lies inside it; block lines 3 wide and black, cell lines 1 wide and grey. A digit sits at
// its cell's centre: baseline 10 below it, about half the height of a digit at font size 28.
#include <cstdio>

#include "writers/fields.h"
#include "writers/formats.h"

namespace writers {

namespace {

constexpr int cellSize = 40;
constexpr int origin = 2;
constexpr int side = 2 * origin + 9 * cellSize;  // 364
constexpr const char* addedDigitColour = "#1f5fbf";

void appendNumber(int value, Output* out) { out->append(std::to_string(value)); }

// "M2 42H362M42 2V362" for the lines at the given multiples of the cell size, both ways.
void appendLines(const int* at, int count, Output* out) {
    for (int k = 0; k < count; ++k) {
        const int position = origin + cellSize * at[k];
        out->append("M2 ");
        appendNumber(position, out);
        out->push_back('H');
        appendNumber(side - origin, out);
        out->push_back('M');
        appendNumber(position, out);
        out->append(" 2V");
        appendNumber(side - origin, out);
    }
}

void appendEscaped(const char* text, Output* out) {
    for (; *text != '\0'; ++text) {
        switch (*text) {
            case '&': out->append("&amp;"); break;
            case '<': out->append("&lt;"); break;
            case '>': out->append("&gt;"); break;
            default: out->push_back(*text);
        }
    }
}

void appendOpening(const char* title, Output* out) {
    out->append("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"364\" height=\"364\" viewBox=\"0 0 364 364\">");
    out->append("<title>");
    appendEscaped(title, out);
    out->append("</title><rect width=\"364\" height=\"364\" fill=\"#fff\"/>");
    static constexpr int cellLines[] = {1, 2, 4, 5, 7, 8};
    static constexpr int blockLines[] = {0, 3, 6, 9};
    out->append("<path d=\"");
    appendLines(cellLines, 6, out);
    out->append("\" stroke=\"#999\" stroke-width=\"1\"/><path d=\"");
    appendLines(blockLines, 4, out);
    out->append("\" stroke=\"#000\" stroke-width=\"3\" stroke-linecap=\"square\"/>");
}

// The digits of `grid` row by row; those not in `givens` (when it is not null) in the colour
// of added digits.
void appendDigits(const char* grid, const char* givens, Output* out) {
    out->append("<g font-family=\"DejaVu Sans,Verdana,Arial,sans-serif\" font-size=\"28\" text-anchor=\"middle\" fill=\"#000\">");
    for (int cell = 0; cell < 81; ++cell) {
        if (grid[cell] == '.') continue;
        out->append("<text x=\"");
        appendNumber(origin + cellSize * (cell % 9) + cellSize / 2, out);
        out->append("\" y=\"");
        appendNumber(origin + cellSize * (cell / 9) + cellSize / 2 + 10, out);
        out->push_back('"');
        if (givens != nullptr && givens[cell] == '.') {
            out->append(" fill=\"");
            out->append(addedDigitColour);
            out->push_back('"');
        }
        out->push_back('>');
        out->push_back(grid[cell]);
        out->append("</text>");
    }
    out->append("</g></svg>\n");
}

void appendDrawing(const char* title, const char* grid, const char* givens, Output* out) {
    appendOpening(title, out);
    appendDigits(grid, givens, out);
}

// "Puzzle rated 3.4 (hard, Hidden Pair)".
std::string ratedTitle(const nonet_rating& rating) {
    Output title = "Puzzle rated ";
    appendTenths(rating.rating, &title);
    if (rating.bounded) title.push_back('+');
    title.append(" (");
    title.append(rating.level);
    if (rating.technique_name[0] != '\0') {
        title.append(", ");
        title.append(rating.technique_name);
    }
    title.push_back(')');
    return title;
}

}  // namespace

// A generated puzzle's title says what the JSON object says of it: its rating and level.
void writeSvgMade(const nonet_puzzle& made, const nonet_rating* rating, Output* out) {
    appendDrawing(rating != nullptr ? ratedTitle(*rating).c_str() : "Puzzle", made.puzzle, nullptr, out);
}

// A puzzle without one solution, or no puzzle, gets the empty line a stream needs, and
// nothing when it is a lone argument.
void writeSvgAnswer(const Writer& writer, Action action, const Answer& answer, Output* out) {
    if (answer.status != NONET_OK) {
        if (writer.stream) out->push_back('\n');
        return;
    }
    if (action == Action::solve)
        appendDrawing("Solution", answer.solution, answer.puzzle, out);
    else
        appendDrawing(ratedTitle(answer.rating).c_str(), answer.puzzle, nullptr, out);
}

}  // namespace writers
