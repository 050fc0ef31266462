// -f pdf read back with poppler's tools: pdfinfo for the pages and their size, pdftotext for
// the text (every puzzle's givens in order under its caption, then the solutions), pdftoppm
// for a rendering that must not be blank; and the cases where nothing may be written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/run_nonet.h"
#include "writers/output_checks.h"

namespace {

using Json = nlohmann::json;
using outputchecks::dataFile;
using outputchecks::givensOf;
using outputchecks::lines;

// A PDF's bytes in a temporary file for the tools, removed when done.
class PdfFile {
   public:
    explicit PdfFile(const std::string& bytes) {
        char name[] = "/tmp/nonet-pdf-XXXXXX";
        const int fd = mkstemp(name);
        path_ = name;
        if (fd >= 0) {
            EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            close(fd);
        }
    }
    ~PdfFile() { unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

   private:
    std::string path_;
};

// "Pages:" and "Page size:" of pdfinfo.
std::string infoField(const std::string& path, const std::string& field) {
    const RunResult info = runProgram({"pdfinfo", path});
    EXPECT_EQ(info.status, 0) << info.err;
    for (const std::string& line : lines(info.out))
        if (line.rfind(field + ":", 0) == 0) return line.substr(line.find_first_not_of(' ', field.size() + 1));
    return "";
}

// What the text of a document holds: each caption with the digits drawn before it since the
// last caption (a grid's digits row by row).
struct Captioned {
    std::string caption, digits;
};

std::vector<Captioned> captionedGrids(const std::string& path) {
    const RunResult text = runProgram({"pdftotext", "-raw", path, "-"});
    EXPECT_EQ(text.status, 0) << text.err;
    std::vector<Captioned> grids;
    std::string digits;
    for (std::string line : lines(text.out)) {
        if (!line.empty() && line[0] == '\f') line.erase(0, 1);
        if (line == "Solutions" || line.empty()) continue;
        if (line.rfind("Puzzle ", 0) == 0 || line.rfind("Solution ", 0) == 0) {
            grids.push_back({line, digits});
            digits.clear();
            continue;
        }
        for (char c : line) {
            if (c >= '1' && c <= '9') digits += c;
            else EXPECT_EQ(c, ' ') << "unexpected text: " << line;
        }
    }
    EXPECT_EQ(digits, "") << "digits after the last caption";
    return grids;
}

// The share of dark pixels of page `page` rendered in grey at 30 dots per inch.
double inkOfPage(const std::string& path, int page) {
    const std::string number = std::to_string(page);
    const RunResult image = runProgram({"pdftoppm", "-gray", "-r", "30", "-f", number, "-l", number, path});
    EXPECT_EQ(image.status, 0) << image.err;
    int width = 0, height = 0, maximum = 0, headerLength = 0;
    if (std::sscanf(image.out.c_str(), "P5 %d %d %d%n", &width, &height, &maximum, &headerLength) != 3) {
        ADD_FAILURE() << "pdftoppm gave no grey image";
        return 0;
    }
    const std::string pixels = image.out.substr(static_cast<size_t>(headerLength) + 1);
    EXPECT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
    size_t dark = 0;
    for (char pixel : pixels) dark += static_cast<unsigned char>(pixel) < 128;
    return static_cast<double>(dark) / static_cast<double>(pixels.size());
}

std::string ratingText(const Json& made) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%s", made.at("rating").get<double>(), made.at("bounded").get<bool>() ? "+" : "");
    return text;
}

// The example: twelve hard puzzles, four to a page, then one page of solutions; each
// puzzle's givens in row order under "Puzzle N · LEVEL · RATING", each solution under
// "Solution N", the puzzles those of -f json on the same run.
TEST(PdfOutput, PagesOfPuzzlesThenSolutionsHoldEveryDigitInOrder) {
    const std::vector<std::string> run = {"-s", "3", "-l", "hard", "-c", "12"};
    std::vector<std::string> args = run;
    args.insert(args.end(), {"-f", "pdf"});
    const RunResult pdf = runNonet(args);
    ASSERT_EQ(pdf.status, 0);
    EXPECT_EQ(pdf.err, "");
    ASSERT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(runNonet(args).out, pdf.out) << "two runs differ";
    args.back() = "json";
    std::vector<Json> made;
    for (const std::string& line : lines(runNonet(args).out)) made.push_back(Json::parse(line));
    ASSERT_EQ(made.size(), 12u);

    const PdfFile file(pdf.out);
    EXPECT_EQ(infoField(file.path(), "Pages"), "4");
    EXPECT_EQ(infoField(file.path(), "Page size"), "595.276 x 841.89 pts (A4)");
    const std::vector<Captioned> grids = captionedGrids(file.path());
    ASSERT_EQ(grids.size(), 24u);
    for (size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k + 1));
        const std::string number = std::to_string(k + 1);
        EXPECT_EQ(grids[k].caption, "Puzzle " + number + " \u00b7 hard \u00b7 " + ratingText(made[k]));
        EXPECT_EQ(grids[k].digits, givensOf(made[k].at("puzzle")));
        EXPECT_EQ(grids[12 + k].caption, "Solution " + number);
        EXPECT_EQ(grids[12 + k].digits, made[k].at("solution"));
    }
    for (int page : {1, 4}) {
        const double ink = inkOfPage(file.path(), page);
        EXPECT_GT(ink, 0.01) << "page " << page << " is blank";
        EXPECT_LT(ink, 0.5) << "page " << page << " is mostly black";
    }
}

// A stream: its puzzles with one solution, numbered by their lines, on US Letter pages; the
// other lines get the default format's messages and exit status.
TEST(PdfOutput, StreamPuzzlesAreNumberedByTheirLines) {
    const std::string input = dataFile("golden/formats_input.txt");
    const RunResult plain = runNonetWithInput({"-p", "-", "-f", "81"}, input);
    const RunResult pdf = runNonetWithInput({"-r", "-", "-f", "pdf-letter"}, input);
    EXPECT_EQ(pdf.status, plain.status);
    EXPECT_EQ(pdf.err, plain.err);
    const PdfFile file(pdf.out);
    EXPECT_EQ(infoField(file.path(), "Page size"), "612 x 792 pts (letter)");
    std::vector<std::string> puzzles, solutions;
    const std::vector<std::string> inputLines = lines(input), solved = lines(plain.out);
    for (size_t k = 0; k < solved.size(); ++k) {
        if (solved[k].empty()) continue;
        puzzles.push_back("Puzzle " + std::to_string(k + 1));
        solutions.push_back(solved[k]);
    }
    ASSERT_EQ(puzzles.size(), 6u);
    EXPECT_EQ(infoField(file.path(), "Pages"), "3");
    const std::vector<Captioned> grids = captionedGrids(file.path());
    ASSERT_EQ(grids.size(), 2 * puzzles.size());
    for (size_t k = 0; k < puzzles.size(); ++k) {
        EXPECT_EQ(grids[k].caption.rfind(puzzles[k] + " \u00b7 ", 0), 0u) << grids[k].caption;
        EXPECT_EQ(grids[puzzles.size() + k].digits, solutions[k]);
    }
}

// PDF is binary: never to a terminal, whatever the mode; a run with no puzzle to print writes
// nothing; messages go to standard error, so that standard output holds only the document.
TEST(PdfOutput, NothingButADocumentOnStandardOutput) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-f", "pdf"}, {"-s", "1", "-c", "3", "-f", "PDF-Letter"}, {"-f", "pdf", "-p", "-"}}) {
        const RunResult refused = runNonetWithOutputOnTerminal(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err,
                  "PDF is binary: send standard output to a file (nonet -f pdf > puzzles.pdf)\n");
    }
    const std::string twoSolutions = "534678912672195348198342567859760420426850790713924856961537284287419635345286179";
    const RunResult none = runNonet({"-f", "pdf", "-p", twoSolutions});
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.status, 0);
    const RunResult notFound = runNonet({"-f", "pdf", "-s", "1", "-n", "70"});
    EXPECT_EQ(notFound.out, "");
    EXPECT_EQ(notFound.err, "No puzzle found for -n 70 -g 0\n");
    EXPECT_EQ(notFound.status, 2);
}

}  // namespace
