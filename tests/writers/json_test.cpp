// The JSON writer in process, for answers the command line reaches only with puzzles that take
// long to rate (a bounded rating, ratings of 10.0 or more) or not at all (a failure other
// than the puzzle's): exact bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "writers/writers.h"

namespace {

const char* const puzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

writers::Answer ratedAnswer(int tenths, bool bounded, int technique, const char* name) {
    writers::Answer answer{};
    answer.line = 0;
    answer.status = NONET_OK;
    std::strcpy(answer.puzzle, puzzle);
    answer.rating.rating = tenths;
    answer.rating.bounded = bounded;
    answer.rating.level = nonet_level_of(tenths);
    answer.rating.technique = technique;
    std::strcpy(answer.rating.technique_name, name);
    return answer;
}

std::string written(writers::Action action, const writers::Answer& answer, bool stream) {
    writers::Writer writer;
    writers::startWriting(&writer, writers::Format::json, false, stream);
    writers::Output out;
    writers::writeAnswer(&writer, action, answer, &out);
    writers::finishWriting(&writer, &out);
    return out;
}

const std::string head = std::string("{\"puzzle\":\"") + puzzle + "\",\"status\":";

struct JsonCase {
    const char* why;
    writers::Answer answer;
    bool stream;
    std::string json;
};

writers::Answer failed(nonet_status status, const char* message, long long line) {
    writers::Answer answer = ratedAnswer(0, false, NONET_TECHNIQUE_NONE, "");
    answer.status = status;
    answer.message = message;
    answer.line = line;
    if (status == NONET_NOT_A_PUZZLE) answer.puzzle[0] = '\0';
    return answer;
}

TEST(JsonWriter, RatingsAndFailuresTheCommandLineRarelyReaches) {
    const JsonCase cases[] = {
        {"a lower bound", ratedAnswer(94, true, NONET_DYNAMIC_PLUS_DOUBLE_CHAIN, "Dynamic Forcing Chains (+)"), false,
         head + "\"unique\",\"rating\":9.4,\"bounded\":true,\"level\":\"extreme\",\"technique\":\"Dynamic Forcing "
                "Chains (+)\",\"technique_key\":\"dynamic_plus_double_chain\"}\n"},
        {"a rating of 10 or more", ratedAnswer(115, false, NONET_NESTED_CELL_CHAIN, "Nested Forcing Chains"), true,
         head + "\"unique\",\"rating\":11.5,\"bounded\":false,\"level\":\"extreme\",\"technique\":\"Nested Forcing "
                "Chains\",\"technique_key\":\"nested_cell_chain\"}\n"},
        {"a complete grid: no technique", ratedAnswer(0, false, NONET_TECHNIQUE_NONE, ""), false,
         head + "\"unique\",\"rating\":0.0,\"bounded\":false,\"level\":\"easy\",\"technique\":\"\",\"technique_key\":\"\"}\n"},
        {"the library failed otherwise", failed(NONET_OUT_OF_MEMORY, "no memory for the rater", 4), true,
         head + "\"error\",\"error\":\"no memory for the rater\"}\n"},
        {"a puzzle argument that is no puzzle: no line number", failed(NONET_NOT_A_PUZZLE, "character 3 is 'x', not 0-9 or '.'", 0),
         false, "{\"status\":\"invalid\",\"error\":\"character 3 is 'x', not 0-9 or '.'\"}\n"},
        {"a message with a byte that is no UTF-8", failed(NONET_NOT_A_PUZZLE, "byte \xff", 7), true,
         "{\"line\":7,\"status\":\"invalid\",\"error\":\"byte \xef\xbf\xbd\"}\n"},
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(written(writers::Action::rate, c.answer, c.stream), c.json);
    }
}

}  // namespace
