/*
 * Turns the library's results into JSON text by appending to a string the caller owns, so one
 * answer can be built from several pieces. appendRatingObject and appendStep are built from
 * appendString and appendRating. errorAnswer builds a whole error answer from the status and the
 * library's last message.
 */
#include "json_text.h"

#include <cstdio>

namespace web {

namespace {

// Writes cell/digit pairs as nested arrays: two entries give [[3,5],[40,1]], and a count of zero
// gives [].
void appendCellDigits(std::string* out, const nonet_cell_digit* list, int count) {
    *out += '[';
    for (int k = 0; k < count; ++k) {
        if (k > 0) *out += ',';
        *out += '[' + std::to_string(list[k].cell) + ',' + std::to_string(list[k].digit) + ']';
    }
    *out += ']';
}

}  // namespace

void appendString(std::string* out, const char* text) {
    *out += '"';
    for (const char* c = text; *c != '\0'; ++c) {
        // Unsigned, so bytes above 127 stay positive and are copied as they are rather than
        // escaped.
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == '"' || byte == '\\') {
            *out += '\\';
            *out += *c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            *out += escaped;
        } else {
            *out += *c;
        }
    }
    *out += '"';
}

void appendRating(std::string* out, int tenths) {
    // The sign is written first so the division and remainder below see a positive value: -15
    // gives "-" then 1.5, where it would otherwise print -1.-5.
    if (tenths < 0) {
        *out += '-';
        tenths = -tenths;
    }
    *out += std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

void appendRatingObject(std::string* out, const nonet_rating& rating, bool withHardestStep) {
    *out += "{\"rating\":";
    appendRating(out, rating.rating);
    *out += rating.bounded ? ",\"bounded\":true,\"level\":" : ",\"bounded\":false,\"level\":";
    appendString(out, rating.level);
    *out += ",\"technique\":";
    appendString(out, rating.technique_name);
    *out += ",\"techniqueKey\":";
    appendString(out, nonet_technique_key(rating.technique));
    if (withHardestStep) *out += ",\"hardestStep\":" + std::to_string(rating.hardest_step);
    *out += '}';
}

void appendStep(std::string* out, const nonet_step& step) {
    *out += "{\"rating\":";
    appendRating(out, step.rating);
    *out += ",\"technique\":";
    appendString(out, step.technique_name);
    *out += ",\"techniqueKey\":";
    const char* key = nonet_technique_key(step.technique);
    // A technique with no key is written as an empty string, so appendString never gets null here.
    appendString(out, key != nullptr ? key : "");
    *out += ",\"text\":";
    appendString(out, step.text);
    *out += ",\"placed\":";
    appendCellDigits(out, step.placed, step.placed_count);
    *out += ",\"removed\":";
    appendCellDigits(out, step.removed, step.removed_count);
    *out += '}';
}

std::string errorAnswer(nonet_status status) {
    std::string out = "{\"error\":{\"status\":" + std::to_string(static_cast<int>(status)) + ",\"statusText\":";
    appendString(&out, nonet_status_text(status));
    out += ",\"message\":";
    appendString(&out, nonet_last_message());
    out += "}}";
    return out;
}

}  // namespace web
