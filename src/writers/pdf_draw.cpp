// Drawing for the pdf writer: the fonts, a grid with its digits, a caption.
#include <cairo-ft.h>

#include "writers/pdf.h"

#ifndef NONET_FONT_DIR
#define NONET_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace writers {

namespace {

// One FreeType library for the process: cairo keeps faces in its caches after the writer
// lets them go, so the library that made them must outlive every document.
FT_Library freeType() {
    static FT_Library library = nullptr;
    if (library == nullptr && FT_Init_FreeType(&library) != 0) library = nullptr;
    return library;
}

const cairo_user_data_key_t faceKey{};

void releaseFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// The face in the font file `name` of NONET_FONT_DIR, or the system's "DejaVu Sans" in
// `weight` when the file cannot be read.
cairo_font_face_t* loadFace(const char* name, cairo_font_weight_t weight) {
    FT_Library library = freeType();
    FT_Face face = nullptr;
    const std::string path = std::string(NONET_FONT_DIR) + "/" + name;
    if (library == nullptr || FT_New_Face(library, path.c_str(), 0, &face) != 0)
        return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(fontFace, &faceKey, face, releaseFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(fontFace);
        FT_Done_Face(face);
        return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, weight);
    }
    return fontFace;
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// Cell lines a fiftieth of a cell wide, block lines and the border a fifteenth (0.54 and
// 1.8 points in a puzzle's 27-point cells).
void drawLines(cairo_t* cr, const GridPlace& place) {
    const double side = 9 * place.cell;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (int k = 0; k <= 9; ++k) {
        const double width = k % 3 == 0 ? place.cell / 15 : place.cell / 50;
        const double at = k * place.cell;
        strokeLine(cr, place.left + at, place.top, place.left + at, place.top + side, width);
        strokeLine(cr, place.left, place.top + at, place.left + side, place.top + at, width);
    }
}

// A digit centred on its cell by its ink, not its advance.
void drawDigit(cairo_t* cr, double centreX, double centreY, char digit) {
    const char text[2] = {digit, '\0'};
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, centreX - extents.x_bearing - extents.width / 2, centreY - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, text);
}

}  // namespace

PdfFonts loadPdfFonts() {
    return {loadFace("DejaVuSans.ttf", CAIRO_FONT_WEIGHT_NORMAL), loadFace("DejaVuSans-Bold.ttf", CAIRO_FONT_WEIGHT_BOLD)};
}

void drawGrid(cairo_t* cr, const PdfFonts& fonts, const GridPlace& place, const char* grid, const char* bold) {
    drawLines(cr, place);
    cairo_set_font_size(cr, place.digitSize);
    for (int cell = 0; cell < 81; ++cell) {
        if (grid[cell] == '.') continue;
        cairo_set_font_face(cr, bold != nullptr && bold[cell] != '.' ? fonts.bold : fonts.regular);
        cairo_set_font_size(cr, place.digitSize);
        drawDigit(cr, place.left + (cell % 9 + 0.5) * place.cell, place.top + (cell / 9 + 0.5) * place.cell, grid[cell]);
    }
}

void drawCaption(cairo_t* cr, const PdfFonts& fonts, double left, double baseline, double size,
                 const std::string& label, const std::string& details) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, fonts.bold);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, label.c_str());
    cairo_set_font_face(cr, fonts.regular);
    cairo_set_font_size(cr, size);
    cairo_show_text(cr, details.c_str());
}

}  // namespace writers
