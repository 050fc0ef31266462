// The functions the WebAssembly module exports to its JavaScript layer (web/lib/nonet.mjs):
// each calls include/nonet.h and answers with JSON text, which stays valid until the next
// call (the module runs on one thread: a page's worker or Node's main thread). A failed call
// answers {"error":{"status","statusText","message"}}, which the JavaScript layer throws.
//
// JSON over plain C functions instead of embind: the answers are small trees of numbers and
// strings that one JSON.parse turns into plain objects; embind would need RTTI and bring its
// own runtime (tens of kilobytes of JavaScript and wasm) to copy the same fields one by one.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "json_text.h"
#include "nonet.h"

namespace {

std::string answer;

const char* reply(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

const char* replyError(nonet_status status) { return reply(web::errorAnswer(status)); }

const char* replyGrid(const char* name, const char* grid) {
    std::string out = "{\"";
    out += name;
    out += "\":";
    web::appendString(&out, grid);
    return reply(out + '}');
}

int appendStepToList(const nonet_step* step, void* context) {
    auto* out = static_cast<std::string*>(context);
    if (out->back() != '[') *out += ',';
    web::appendStep(out, *step);
    return 0;
}

std::string puzzleObject(const nonet_puzzle& made) {
    std::string out = "{\"puzzle\":";
    web::appendString(&out, made.puzzle);
    out += ",\"solution\":";
    web::appendString(&out, made.solution);
    out += ",\"seed\":" + std::to_string(made.seed) + ",\"index\":" + std::to_string(made.index) + '}';
    return out;
}

// Empty texts from JavaScript stand for options not given.
nonet_generate_options optionsOf(unsigned seed, int seedGiven, int numberToHide, int numberGiven, int guesses,
                                 const char* level, const char* symmetry, const char* technique) {
    nonet_generate_options options;
    nonet_generate_options_init(&options);
    options.seed = seed;
    options.seed_given = seedGiven;
    options.number_to_hide = numberToHide;
    options.number_given = numberGiven;
    options.number_of_guesses = guesses;
    options.level = level[0] != '\0' ? level : nullptr;
    options.symmetry = symmetry[0] != '\0' ? symmetry : nullptr;
    options.technique = technique[0] != '\0' ? technique : nullptr;
    return options;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_version() { return nonet_version(); }

// {"grid":"81 characters"}: the puzzle as the library reads it.
EMSCRIPTEN_KEEPALIVE const char* web_read(const char* text, int length) {
    char grid[NONET_GRID_SIZE];
    const nonet_status status = nonet_read_puzzle(text, static_cast<size_t>(length), grid, sizeof grid);
    return status == NONET_OK ? replyGrid("grid", grid) : replyError(status);
}

// {"position":"729 characters","hasCandidates":true|false}: the puzzle or position as the
// library reads it, with each cell's candidates.
EMSCRIPTEN_KEEPALIVE const char* web_read_position(const char* text, int length) {
    char position[NONET_POSITION_SIZE];
    int hasCandidates = 0;
    const nonet_status status =
        nonet_read_position(text, static_cast<size_t>(length), position, sizeof position, &hasCandidates);
    if (status != NONET_OK) return replyError(status);
    std::string out = "{\"position\":";
    web::appendString(&out, position);
    return reply(out + ",\"hasCandidates\":" + (hasCandidates ? "true" : "false") + '}');
}

// {"solution":"..."}, {"solution":null,"status":N} for none or several, or an error.
EMSCRIPTEN_KEEPALIVE const char* web_solve(const char* puzzle) {
    char solution[NONET_GRID_SIZE];
    const nonet_status status = nonet_solve(puzzle, solution, sizeof solution);
    if (status == NONET_OK) return replyGrid("solution", solution);
    if (status == NONET_NO_SOLUTION || status == NONET_SEVERAL_SOLUTIONS)
        return reply("{\"solution\":null,\"status\":" + std::to_string(static_cast<int>(status)) + '}');
    return replyError(status);
}

EMSCRIPTEN_KEEPALIVE const char* web_count(const char* puzzle, int limit) {
    long count = 0;
    const nonet_status status = nonet_count(puzzle, limit, &count);
    return status == NONET_OK ? reply("{\"count\":" + std::to_string(count) + '}') : replyError(status);
}

EMSCRIPTEN_KEEPALIVE const char* web_rate(const char* puzzle) {
    nonet_rating rating;
    const nonet_status status = nonet_rate(puzzle, &rating);
    if (status != NONET_OK) return replyError(status);
    std::string out;
    web::appendRatingObject(&out, rating, false);
    return reply(out);
}

// {"steps":[...],"rating":{..., "hardestStep": index}}.
EMSCRIPTEN_KEEPALIVE const char* web_explain(const char* puzzle) {
    std::string out = "{\"steps\":[";
    nonet_rating rating;
    const nonet_status status = nonet_explain(puzzle, appendStepToList, &out, &rating);
    if (status != NONET_OK) return replyError(status);
    out += "],\"rating\":";
    web::appendRatingObject(&out, rating, true);
    return reply(out + '}');
}

// {"step":{...}}, {"wrong":[[cell,digit],...]}, {"solved":true}, or an error. `position` NULL:
// the bare puzzle.
EMSCRIPTEN_KEEPALIVE const char* web_hint(const char* puzzle, const char* position) {
    auto result = std::make_unique<nonet_hint_result>();
    const nonet_status status = nonet_hint(puzzle, position, result.get());
    if (status == NONET_SOLVED) return reply("{\"solved\":true}");
    if (status == NONET_WRONG_DIGITS) {
        std::string out = "{\"wrong\":[";
        for (int k = 0; k < result->wrong_count; ++k)
            out += (k > 0 ? ",[" : "[") + std::to_string(result->wrong_cells[k]) + ',' +
                   std::to_string(result->wrong_digits[k]) + ']';
        return reply(out + "]}");
    }
    if (status != NONET_OK) return replyError(status);
    std::string out = "{\"step\":";
    web::appendStep(&out, result->step);
    return reply(out + '}');
}

EMSCRIPTEN_KEEPALIVE const char* web_generate(unsigned seed, int seedGiven, int numberToHide, int numberGiven,
                                              int guesses, const char* level, const char* symmetry,
                                              const char* technique) {
    const nonet_generate_options options =
        optionsOf(seed, seedGiven, numberToHide, numberGiven, guesses, level, symmetry, technique);
    nonet_puzzle made;
    const nonet_status status = nonet_generate(&options, &made);
    return status == NONET_OK ? reply(puzzleObject(made)) : replyError(status);
}

// {"generator":address} of a run to pass to web_generator_next and web_generator_free, or an error.
EMSCRIPTEN_KEEPALIVE const char* web_generator_create(unsigned seed, int seedGiven, int numberToHide,
                                                      int numberGiven, int guesses, const char* level,
                                                      const char* symmetry, const char* technique) {
    const nonet_generate_options options =
        optionsOf(seed, seedGiven, numberToHide, numberGiven, guesses, level, symmetry, technique);
    nonet_generator* generator = nullptr;
    const nonet_status status = nonet_generator_create(&options, &generator);
    if (status != NONET_OK) return replyError(status);
    return reply("{\"generator\":" + std::to_string(reinterpret_cast<std::uintptr_t>(generator)) + '}');
}

EMSCRIPTEN_KEEPALIVE const char* web_generator_next(nonet_generator* generator) {
    nonet_puzzle made;
    const nonet_status status = nonet_generator_next(generator, &made);
    return status == NONET_OK ? reply(puzzleObject(made)) : replyError(status);
}

EMSCRIPTEN_KEEPALIVE void web_generator_free(nonet_generator* generator) { nonet_generator_free(generator); }

// [{"name","min","max"}], max null for the last level.
EMSCRIPTEN_KEEPALIVE const char* web_levels() {
    const nonet_level* levels = nullptr;
    const int count = nonet_levels(&levels);
    std::string out = "[";
    for (int k = 0; k < count; ++k) {
        if (k > 0) out += ',';
        out += "{\"name\":";
        web::appendString(&out, levels[k].name);
        out += ",\"min\":";
        web::appendRating(&out, levels[k].min_rating);
        out += ",\"max\":";
        if (k + 1 < count) {
            web::appendRating(&out, levels[k].max_rating);
        } else {
            out += "null";
        }
        out += '}';
    }
    return reply(out + ']');
}

// [{"key","name","looks","min","max","level","unreachable"}]: max null for no upper end,
// unreachable null for the techniques generate({technique}) makes puzzles of.
EMSCRIPTEN_KEEPALIVE const char* web_techniques() {
    const nonet_technique_info* techniques = nullptr;
    const int count = nonet_techniques(&techniques);
    std::string out = "[";
    for (int k = 0; k < count; ++k) {
        const nonet_technique_info& t = techniques[k];
        if (k > 0) out += ',';
        out += "{\"key\":";
        web::appendString(&out, t.key);
        out += ",\"name\":";
        web::appendString(&out, t.name);
        out += ",\"looks\":";
        web::appendString(&out, t.looks);
        out += ",\"min\":";
        web::appendRating(&out, t.min_rating);
        out += ",\"max\":";
        if (t.max_rating == 999) {
            out += "null";
        } else {
            web::appendRating(&out, t.max_rating);
        }
        out += ",\"level\":";
        web::appendString(&out, t.level);
        out += ",\"unreachable\":";
        if (t.unreachable == nullptr) {
            out += "null";
        } else {
            web::appendString(&out, t.unreachable);
        }
        out += '}';
    }
    return reply(out + ']');
}

}  // extern "C"
