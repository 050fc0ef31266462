// -f json read back with a JSON parser and checked field by field against nonet's own format
// on the same run; -e's steps replayed from the puzzle to its solution; and round trips:
// what -f 81 and -f json write, read again by -p - and -r -.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <bitset>
#include <cstdio>
#include <string>
#include <vector>

#include "support/run_nonet.h"
#include "writers/output_checks.h"

namespace {

using Json = nlohmann::json;
using outputchecks::dataFile;
using outputchecks::fieldsOf;
using outputchecks::lines;

std::vector<Json> jsonLines(const std::string& out) {
    std::vector<Json> objects;
    for (const std::string& line : lines(out)) {
        Json object = Json::parse(line, nullptr, false);
        EXPECT_FALSE(object.is_discarded()) << "not JSON: " << line;
        EXPECT_TRUE(object.is_object()) << line;
        objects.push_back(std::move(object));
    }
    return objects;
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The rating line nonet's own format prints, "7.2|extreme|Forcing Chain", from an object's
// rating fields.
std::string ratingLineOf(const Json& object) {
    char rating[16];
    std::snprintf(rating, sizeof rating, "%.1f", object.at("rating").get<double>());
    return std::string(rating) + (object.at("bounded").get<bool>() ? "+" : "") + "|" +
           object.at("level").get<std::string>() + "|" + object.at("technique").get<std::string>();
}

TEST(JsonOutput, GenerateModeGivesTheDefaultRunsPuzzlesWithSeedIndexAndRating) {
    const std::vector<std::string> run = {"-s", "5", "-c", "20"};
    const RunResult plain = runNonet(run);
    const std::vector<std::string> plainLines = lines(plain.out);
    const std::vector<std::string> ratings = lines(runNonetWithInput({"-r", "-"}, plain.out).out);
    const RunResult json = runNonet(with(run, {"-f", "json"}));
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.err, "");
    const std::vector<Json> objects = jsonLines(json.out);
    ASSERT_EQ(objects.size(), 20u);
    ASSERT_EQ(plainLines.size(), 20u);
    ASSERT_EQ(ratings.size(), 20u);
    for (size_t k = 0; k < objects.size(); ++k) {
        SCOPED_TRACE("puzzle " + std::to_string(k + 1));
        const Json& made = objects[k];
        const std::string puzzle = made.at("puzzle"), solution = made.at("solution");
        EXPECT_EQ(fieldsOf(puzzle) + "|" + fieldsOf(solution), plainLines[k]);
        EXPECT_EQ(made.at("seed"), 5);
        EXPECT_EQ(made.at("index"), k);
        EXPECT_EQ(ratingLineOf(made), ratings[k]);
        EXPECT_EQ(made.at("technique_key").get<std::string>().empty(), false);
    }
}

// Streams: line k of the JSON answers line k of the input as the default format's line k
// does; a line that is no puzzle gets an object with its line number and the message that
// standard error shows.
TEST(JsonOutput, StreamAnswersMatchTheDefaultFormatLineByLine) {
    const std::string input = dataFile("golden/rate_input.txt");
    ASSERT_FALSE(input.empty());
    for (const char* action : {"-p", "-r"}) {
        SCOPED_TRACE(action);
        const RunResult plain = runNonetWithInput({action, "-"}, input);
        const RunResult json = runNonetWithInput({action, "-", "-f", "json"}, input);
        EXPECT_EQ(json.err, plain.err);
        EXPECT_EQ(json.status, plain.status);
        const std::vector<std::string> expected = lines(plain.out);
        const std::vector<Json> objects = jsonLines(json.out);
        ASSERT_EQ(objects.size(), expected.size());
        for (size_t k = 0; k < objects.size(); ++k) {
            SCOPED_TRACE("line " + std::to_string(k + 1));
            const Json& answer = objects[k];
            const std::string status = answer.at("status");
            if (status == "invalid") {
                const std::string message = "Line " + std::to_string(k + 1) + ": " + answer.at("error").get<std::string>();
                EXPECT_NE(plain.err.find(message + "\n"), std::string::npos) << message;
                EXPECT_EQ(answer.at("line"), k + 1);
                EXPECT_EQ(expected[k], "");
            } else if (status != "unique") {
                EXPECT_TRUE(status == "none" || status == "several") << status;
                EXPECT_EQ(expected[k], "");
            } else if (std::string(action) == "-p") {
                EXPECT_EQ(fieldsOf(answer.at("solution")), expected[k]);
            } else {
                EXPECT_EQ(ratingLineOf(answer), expected[k]);
            }
        }
    }
}

// A puzzle's candidates as the steps leave them, kept independently of nonet's rater: a
// placement fills its cell and removes its digit from the cell's peers.
class Replay {
   public:
    explicit Replay(const std::string& puzzle) {
        for (int cell = 0; cell < 81; ++cell) candidates_[cell].set();
        for (int cell = 0; cell < 81; ++cell)
            if (puzzle[cell] >= '1' && puzzle[cell] <= '9') place(cell, puzzle[cell] - '0');
    }
    // False when the digit was no candidate there.
    bool place(int cell, int digit) {
        if (grid_[cell] != '.' || !candidates_[cell][digit - 1]) return false;
        grid_[cell] = static_cast<char>('0' + digit);
        candidates_[cell].reset();
        for (int other = 0; other < 81; ++other)
            if (other != cell && seesEachOther(cell, other)) candidates_[other].reset(digit - 1);
        return true;
    }
    bool remove(int cell, int digit) {
        if (grid_[cell] != '.' || !candidates_[cell][digit - 1]) return false;
        candidates_[cell].reset(digit - 1);
        return true;
    }
    const std::string& grid() const { return grid_; }

   private:
    static bool seesEachOther(int a, int b) {
        return a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3);
    }
    std::string grid_ = std::string(81, '.');
    std::array<std::bitset<9>, 81> candidates_;
};

// Every puzzle of the golden rating input (one per technique kind, chains and forcing chains
// with long lists of removals among them): its steps, applied in order from the puzzle, place
// and remove only candidates that are there and end at the solution -p gives; their texts and
// the rating are those of the default -e.
TEST(JsonOutput, ExplainedStepsReplayedFromThePuzzleEndAtItsSolution) {
    const std::string input = dataFile("golden/rate_input.txt");
    const std::vector<Json> objects = jsonLines(runNonetWithInput({"-e", "-", "-f", "json"}, input).out);
    const std::vector<std::string> solutions = lines(runNonetWithInput({"-p", "-", "-f", "81"}, input).out);
    const std::vector<std::string> plainPaths = lines(runNonetWithInput({"-e", "-"}, input).out);
    ASSERT_EQ(objects.size(), solutions.size());
    size_t plainLine = 0;
    int replayed = 0;
    for (size_t k = 0; k < objects.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1));
        const Json& answer = objects[k];
        if (answer.at("status") != "unique") {
            EXPECT_EQ(plainPaths.at(plainLine++), "");
            continue;
        }
        Replay replay(answer.at("puzzle").get<std::string>());
        for (const Json& step : answer.at("steps")) {
            SCOPED_TRACE(step.at("text").get<std::string>());
            EXPECT_EQ(step.at("text"), plainPaths.at(plainLine++));
            for (const Json& pair : step.at("placed")) EXPECT_TRUE(replay.place(pair.at(0), pair.at(1)));
            for (const Json& pair : step.at("removed")) EXPECT_TRUE(replay.remove(pair.at(0), pair.at(1)));
        }
        EXPECT_EQ(ratingLineOf(answer), plainPaths.at(plainLine++));
        if (answer.at("bounded")) continue;  // a path cut short at the work limit ends early
        EXPECT_EQ(replay.grid(), solutions[k]);
        ++replayed;
    }
    EXPECT_EQ(plainLine, plainPaths.size());
    EXPECT_GE(replayed, 35);
}

// What -f 81 and -f json write, read again by -p - and -r -: the same solutions and ratings.
TEST(JsonOutput, EightyOneAndJsonLinesAreReadBackByTheStreams) {
    const std::vector<std::string> run = {"-s", "9", "-c", "30"};
    const std::vector<Json> made = jsonLines(runNonet(with(run, {"-f", "json"})).out);
    ASSERT_EQ(made.size(), 30u);
    for (const char* format : {"81", "json"}) {
        SCOPED_TRACE(format);
        const std::string written = runNonet(with(run, {"-f", format})).out;
        const RunResult solved = runNonetWithInput({"-p", "-", "-f", "81"}, written);
        const RunResult rated = runNonetWithInput({"-r", "-", "-f", "json"}, written);
        EXPECT_EQ(solved.status, 0);
        EXPECT_EQ(rated.status, 0);
        EXPECT_EQ(solved.err + rated.err, "");
        const std::vector<std::string> solutions = lines(solved.out);
        const std::vector<Json> ratings = jsonLines(rated.out);
        ASSERT_EQ(solutions.size(), made.size());
        ASSERT_EQ(ratings.size(), made.size());
        for (size_t k = 0; k < made.size(); ++k) {
            SCOPED_TRACE("puzzle " + std::to_string(k + 1));
            EXPECT_EQ(solutions[k], made[k].at("solution"));
            EXPECT_EQ(ratings[k].at("puzzle"), made[k].at("puzzle"));
            EXPECT_EQ(ratingLineOf(ratings[k]), ratingLineOf(made[k]));
        }
    }
}

}  // namespace
