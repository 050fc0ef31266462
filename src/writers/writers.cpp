// The front door: the format names, and each call sent to the writer of the run's format.
#include "writers/writers.h"

#include <strings.h>

#include "writers/formats.h"

namespace writers {

namespace {

struct FormatName {
    const char* name;
    Format format;
};

// Names are matched with strcasecmp, so "JSON" or "Pdf-Letter" pick the same format as the
// lower-case names; each name appears once, so the table's order does not change the result.
constexpr FormatName formatNames[] = {
    {"fields", Format::fields}, {"81", Format::line81},  {"grid", Format::grid},
    {"json", Format::json},     {"pdf", Format::pdf},    {"pdf-letter", Format::pdfLetter},
    {"svg", Format::svg},
};

}  // namespace

const char* const formatList = "fields, 81, grid, json, pdf, pdf-letter or svg";

// Returns false and leaves *format as it was when no name matches, e.g. "csv"; the first
// case-insensitive match sets it.
bool formatNamed(const char* name, Format* format) {
    for (const FormatName& known : formatNames) {
        if (strcasecmp(name, known.name) != 0) continue;
        *format = known.format;
        return true;
    }
    return false;
}

bool isBinary(Format format) { return format == Format::pdf || format == Format::pdfLetter; }

bool dataOnly(Format format) { return format != Format::fields; }

// pdf starts null because the pdf writer opens its document on the first puzzle it keeps, and
// finishWriting does nothing when none came.
void startWriting(Writer* writer, Format format, bool batch, bool stream) {
    writer->format = format;
    writer->batch = batch;
    writer->stream = stream;
    writer->pdf = nullptr;
}

bool showsRating(Format format) {
    return format == Format::json || format == Format::svg || isBinary(format);
}

// Solving yields the solution anyway; for a rating or a path, the pdf writer still needs each
// solution for the solution pages it draws at the end.
bool needsSolution(Format format, Action action) { return action != Action::solve && isBinary(format); }

bool needsPuzzle(Format format) { return format == Format::json || format == Format::svg || isBinary(format); }

bool showsCandidates(Format format) { return format == Format::json || format == Format::grid; }

// Only the pdf writer gets the Writer as non-const, since it creates its document and stores it in
// writer->pdf.
void writeMade(Writer* writer, const nonet_puzzle& made, const nonet_rating* rating, Output* out) {
    switch (writer->format) {
        case Format::fields: writeFieldsMade(*writer, made, out); break;
        case Format::line81: writeLine81Made(made, out); break;
        case Format::grid: writeGridMade(made, out); break;
        case Format::json: writeJsonMade(made, rating, out); break;
        case Format::svg:
            writeSvgMade(made, rating, out);
            break;
        case Format::pdf: case Format::pdfLetter: writePdfMade(writer, made, rating, out); break;
    }
}

void writeAnswer(Writer* writer, Action action, const Answer& answer, Output* out) {
    switch (writer->format) {
        case Format::fields: writeFieldsAnswer(*writer, action, answer, out); break;
        case Format::line81: writeLine81Answer(*writer, action, answer, out); break;
        case Format::grid: writeGridAnswer(*writer, action, answer, out); break;
        case Format::json: writeJsonAnswer(*writer, action, answer, out); break;
        case Format::svg: writeSvgAnswer(*writer, action, answer, out); break;
        case Format::pdf: case Format::pdfLetter: writePdfAnswer(writer, action, answer, out); break;
    }
}

// Only the pdf writer holds output back. Here its last part-filled puzzle page and all of its
// solution pages reach `out`.
void finishWriting(Writer* writer, Output* out) {
    if (isBinary(writer->format)) finishPdf(writer, out);
}

}  // namespace writers
