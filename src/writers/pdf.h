// What the pdf writer's two halves share: the document's flow (pdf.cpp) and the drawing of
// a grid and its caption with cairo (pdf_draw.cpp). Lengths are in points (1/72 inch).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "writers/writers.h"

namespace writers {

/// The two faces of the document's font: DejaVu Sans, book and bold.
struct PdfFonts {
    cairo_font_face_t* regular;
    cairo_font_face_t* bold;
};

/// Loads the fonts (from fonts-dejavu-core's files; where they are missing, from whatever
/// the system's font configuration gives for "DejaVu Sans"). The caller destroys both faces.
PdfFonts loadPdfFonts();

/// One grid on a page: its top left corner, the side of a cell, the size of its digits.
struct GridPlace {
    double left, top, cell, digitSize;
};

/// Draws the lines of a grid, then its digits row by row (those in `bold`, when not null, in
/// the bold face), so that a text extractor reads the digits in row order.
void drawGrid(cairo_t* cr, const PdfFonts& fonts, const GridPlace& place, const char* grid, const char* bold);

/// Draws `label` in bold and `details` after it in the regular face, from (left, baseline).
void drawCaption(cairo_t* cr, const PdfFonts& fonts, double left, double baseline, double size,
                 const std::string& label, const std::string& details);

}  // namespace writers
