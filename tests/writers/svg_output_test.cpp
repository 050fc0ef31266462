// -f svg parsed as XML (libxml2): one square drawing per line, its digits real <text>
// elements, as many as the grid has, in row order and in their cells.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

#include "support/run_nonet.h"
#include "writers/output_checks.h"

namespace {

using outputchecks::dataFile;
using outputchecks::givensOf;
using outputchecks::lines;

std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value == nullptr ? "" : reinterpret_cast<const char*>(value);
    xmlFree(value);
    return text;
}

void collectTexts(xmlNode* node, std::vector<xmlNode*>* texts) {
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>("text")) == 0) texts->push_back(node);
        collectTexts(node->children, texts);
    }
}

// What a drawing shows: its title, its digits in document order, the cell each stands in
// (from its position), and the digits drawn in another colour (those -p adds).
struct Drawing {
    bool parsed = false;
    std::string title, digits, cells, added;
};

std::string titleOf(xmlNode* root) {
    for (xmlNode* node = root->children; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE ||
            xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>("title")) != 0)
            continue;
        xmlChar* content = xmlNodeGetContent(node);
        std::string title = reinterpret_cast<const char*>(content);
        xmlFree(content);
        return title;
    }
    return "";
}

// "Puzzle rated 3.4 (hard, Hidden Pair)" from -r's line "3.4|hard|Hidden Pair".
std::string titleOfRatingLine(const std::string& line) {
    const size_t level = line.find('|'), technique = line.find('|', level + 1);
    return "Puzzle rated " + line.substr(0, level) + " (" + line.substr(level + 1, technique - level - 1) +
           ", " + line.substr(technique + 1) + ")";
}

Drawing readDrawing(const std::string& line) {
    Drawing drawing;
    xmlDoc* document = xmlReadMemory(line.data(), static_cast<int>(line.size()), "drawing.svg", nullptr, XML_PARSE_NONET);
    if (document == nullptr) return drawing;
    xmlNode* root = xmlDocGetRootElement(document);
    drawing.parsed = root != nullptr && xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>("svg")) == 0 &&
                     attribute(root, "width") == attribute(root, "height") && attribute(root, "viewBox") == "0 0 364 364";
    std::vector<xmlNode*> texts;
    if (root != nullptr) {
        drawing.title = titleOf(root);
        collectTexts(root->children, &texts);
    }
    drawing.cells = std::string(81, '.');
    for (xmlNode* text : texts) {
        xmlChar* content = xmlNodeGetContent(text);
        const std::string digit = reinterpret_cast<const char*>(content);
        xmlFree(content);
        drawing.digits += digit;
        const int column = (std::stoi(attribute(text, "x")) - 2) / 40, row = (std::stoi(attribute(text, "y")) - 2) / 40;
        if (digit.size() == 1 && column >= 0 && column < 9 && row >= 0 && row < 9)
            drawing.cells[static_cast<size_t>(9 * row + column)] = digit[0];
        if (!attribute(text, "fill").empty()) drawing.added += digit;
    }
    xmlFreeDoc(document);
    return drawing;
}

// Generate mode: the puzzle, its rating and level in the title as -r gives them.
TEST(SvgOutput, EachPuzzleIsOneSquareDrawingWithItsGivensAsTextAndItsRatingAsTitle) {
    for (const std::vector<std::string>& run : std::vector<std::vector<std::string>>{
             {"-s", "5", "-c", "6"}, {"-s", "2", "-l", "expert", "-c", "2"}}) {
        std::vector<std::string> asSvg = run, as81 = run;
        asSvg.insert(asSvg.end(), {"-f", "svg"});
        as81.insert(as81.end(), {"-f", "81"});
        const std::vector<std::string> drawings = lines(runNonet(asSvg).out);
        const std::string made = runNonet(as81).out;
        const std::vector<std::string> ratings = lines(runNonetWithInput({"-r", "-"}, made).out);
        ASSERT_EQ(drawings.size(), ratings.size());
        for (size_t k = 0; k < drawings.size(); ++k) {
            SCOPED_TRACE(asSvg[1] + ": puzzle " + std::to_string(k + 1));
            const Drawing drawing = readDrawing(drawings[k]);
            EXPECT_TRUE(drawing.parsed) << drawings[k];
            const std::string puzzle = lines(made)[k].substr(0, 81);
            EXPECT_EQ(drawing.digits, givensOf(puzzle));
            EXPECT_EQ(drawing.cells, puzzle);
            EXPECT_EQ(drawing.added, "");
            EXPECT_EQ(drawing.title, titleOfRatingLine(ratings[k]));
        }
    }
}

// -p: the solution, 81 digits, those it adds to the givens in their own colour; a stream line
// without one solution gets an empty line.
TEST(SvgOutput, SolveDrawsTheSolutionAndSetsTheAddedDigitsApart) {
    const std::string input = dataFile("golden/formats_input.txt");
    const std::vector<std::string> drawings = lines(runNonetWithInput({"-p", "-", "-f", "svg"}, input).out);
    const std::vector<std::string> solutions = lines(runNonetWithInput({"-p", "-", "-f", "81"}, input).out);
    const std::vector<std::string> puzzles = lines(runNonetWithInput({"-r", "-", "-f", "svg"}, input).out);
    ASSERT_EQ(drawings.size(), solutions.size());
    ASSERT_EQ(puzzles.size(), solutions.size());
    for (size_t k = 0; k < drawings.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        if (solutions[k].empty()) {
            EXPECT_EQ(drawings[k], "");
            continue;
        }
        const Drawing solved = readDrawing(drawings[k]), puzzle = readDrawing(puzzles[k]);
        EXPECT_TRUE(solved.parsed && puzzle.parsed);
        EXPECT_EQ(solved.cells, solutions[k]);
        EXPECT_EQ(solved.digits.size(), 81u);
        EXPECT_EQ(solved.added.size(), 81 - puzzle.digits.size());
    }
}

}  // namespace
