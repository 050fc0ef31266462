// "pdf" and "pdf-letter": print-ready pages for a book or a handout, drawn with cairo.
//
// Puzzle pages (A4 portrait, or US Letter): four puzzles, two across and two down, each a
// grid of 27-point cells (9.5 mm, room for a pen), its givens in DejaVu Sans at 18 points,
// lines of 0.54 points inside the blocks and 1.8 points around them; under each, at 11
// points, "Puzzle N" in bold and " · LEVEL · RATING" when the puzzle was rated. Solution
// pages follow: "Solutions" at the top, then twelve solutions, three across and four down,
// in 14-point cells with 10-point digits (the givens bold), each under-titled "Solution N".
// The blocks of grids are centred on the page. N is the puzzle's number in the run (from
// 1), or the number of its line in a stream; a puzzle without one solution is left out.
//
// Each puzzle page is written out as soon as it is full; the solutions wait for the end, so
// the document keeps each puzzle's grid and solution (164 bytes) until then. The document
// carries no creation date, so that the same run gives the same bytes.
#include <cairo-pdf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "writers/fields.h"
#include "writers/formats.h"
#include "writers/pdf.h"

namespace writers {

namespace {

/// How a kind of page sets out its grids.
struct PageLayout {
    int columns, rows;
    double cell, digitSize;
    double gutter;       // between two grids side by side
    double rowGap;       // between a caption and the next grid down
    double captionGap;   // from a grid's bottom to its caption's baseline
    double captionSize;
    double headingHeight;  // room above the grids for the page's heading (0: none)
};

constexpr PageLayout puzzlePages = {.columns = 2, .rows = 2, .cell = 27, .digitSize = 18, .gutter = 36,
                                    .rowGap = 54, .captionGap = 20, .captionSize = 11, .headingHeight = 0};
constexpr PageLayout solutionPages = {.columns = 3, .rows = 4, .cell = 14, .digitSize = 10, .gutter = 45,
                                      .rowGap = 24, .captionGap = 14, .captionSize = 9, .headingHeight = 40};
constexpr double headingSize = 16;

struct Kept {
    long long number;
    char puzzle[NONET_GRID_SIZE];
    char solution[NONET_GRID_SIZE];
};

}  // namespace

struct PdfDocument {
    Output* sink;  // where cairo's bytes go during the current call
    cairo_surface_t* surface;
    cairo_t* cr;
    PdfFonts fonts;
    double width, height;
    int onPage;    // puzzles on the puzzle page being drawn
    std::vector<Kept> kept;
};

namespace {

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<PdfDocument*>(closure)->sink->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

PdfDocument* startDocument(Format format, Output* out) {
    auto* document = new PdfDocument{};
    document->sink = out;
    const bool letter = format == Format::pdfLetter;
    document->width = letter ? 612 : 595.276;    // 8.5 in, or 210 mm
    document->height = letter ? 792 : 841.89;    // 11 in, or 297 mm
    document->surface = cairo_pdf_surface_create_for_stream(writeBytes, document, document->width, document->height);
    cairo_pdf_surface_set_metadata(document->surface, CAIRO_PDF_METADATA_TITLE, "Puzzles");
    cairo_pdf_surface_set_metadata(document->surface, CAIRO_PDF_METADATA_CREATOR,
                                   (std::string("nonet ") + nonet_version()).c_str());
    // An empty date leaves the entry out; cairo would write the time of the run.
    cairo_pdf_surface_set_metadata(document->surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    document->cr = cairo_create(document->surface);
    document->fonts = loadPdfFonts();
    return document;
}

// The top left corner of slot `slot` of a page laid out by `layout`.
GridPlace placeOf(const PdfDocument& document, const PageLayout& layout, int slot) {
    const double side = 9 * layout.cell;
    const double blockHeight = side + layout.captionGap + layout.captionSize;
    const double allWidth = layout.columns * side + (layout.columns - 1) * layout.gutter;
    const double allHeight = layout.headingHeight + layout.rows * blockHeight + (layout.rows - 1) * layout.rowGap;
    const double left = (document.width - allWidth) / 2;
    const double top = (document.height - allHeight) / 2 + layout.headingHeight;
    return {left + (slot % layout.columns) * (side + layout.gutter),
            top + (slot / layout.columns) * (blockHeight + layout.rowGap), layout.cell, layout.digitSize};
}

void drawPlaced(PdfDocument* document, const PageLayout& layout, int slot, const char* grid, const char* bold,
                const std::string& label, const std::string& details) {
    const GridPlace place = placeOf(*document, layout, slot);
    drawGrid(document->cr, document->fonts, place, grid, bold);
    drawCaption(document->cr, document->fonts, place.left, place.top + 9 * layout.cell + layout.captionGap,
                layout.captionSize, label, details);
}

// " · hard · 3.4", with '+' after a rating that is a lower bound.
std::string ratingDetails(const nonet_rating& rating) {
    Output details = " \u00b7 ";
    details.append(rating.level);
    details.append(" \u00b7 ");
    appendTenths(rating.rating, &details);
    if (rating.bounded) details.push_back('+');
    return details;
}

void addPuzzle(Writer* writer, long long number, const char* puzzle, const char* solution,
               const nonet_rating* rating, Output* out) {
    if (writer->pdf == nullptr) writer->pdf = startDocument(writer->format, out);
    PdfDocument* document = writer->pdf;
    document->sink = out;
    drawPlaced(document, puzzlePages, document->onPage, puzzle, nullptr, "Puzzle " + std::to_string(number),
               rating != nullptr ? ratingDetails(*rating) : "");
    if (++document->onPage == puzzlePages.columns * puzzlePages.rows) {
        cairo_show_page(document->cr);
        document->onPage = 0;
    }
    Kept& kept = document->kept.emplace_back();
    kept.number = number;
    std::copy(puzzle, puzzle + NONET_GRID_SIZE, kept.puzzle);
    std::copy(solution, solution + NONET_GRID_SIZE, kept.solution);
}

void drawSolutionPages(PdfDocument* document) {
    const int perPage = solutionPages.columns * solutionPages.rows;
    for (size_t k = 0; k < document->kept.size(); ++k) {
        const int slot = static_cast<int>(k % perPage);
        if (slot == 0) {
            const GridPlace first = placeOf(*document, solutionPages, 0);
            drawCaption(document->cr, document->fonts, first.left, first.top - solutionPages.headingHeight / 2,
                        headingSize, "Solutions", "");
        }
        const Kept& kept = document->kept[k];
        drawPlaced(document, solutionPages, slot, kept.solution, kept.puzzle, "Solution " + std::to_string(kept.number), "");
        if (slot == perPage - 1 || k + 1 == document->kept.size()) cairo_show_page(document->cr);
    }
}

}  // namespace

void writePdfMade(Writer* writer, const nonet_puzzle& made, const nonet_rating* rating, Output* out) {
    addPuzzle(writer, made.index + 1, made.puzzle, made.solution, rating, out);
}

void writePdfAnswer(Writer* writer, Action action, const Answer& answer, Output* out) {
    if (answer.status != NONET_OK) return;
    addPuzzle(writer, answer.line > 0 ? answer.line : 1, answer.puzzle, answer.solution,
              action == Action::solve ? nullptr : &answer.rating, out);
}

void finishPdf(Writer* writer, Output* out) {
    PdfDocument* document = writer->pdf;
    if (document == nullptr) return;
    document->sink = out;
    if (document->onPage > 0) cairo_show_page(document->cr);
    drawSolutionPages(document);
    cairo_destroy(document->cr);
    cairo_surface_finish(document->surface);
    cairo_surface_destroy(document->surface);
    cairo_font_face_destroy(document->fonts.regular);
    cairo_font_face_destroy(document->fonts.bold);
    delete document;
    writer->pdf = nullptr;
}

}  // namespace writers
