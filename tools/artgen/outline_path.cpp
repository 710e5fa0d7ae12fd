/*
 * Measures font glyphs and adds their outlines to a cairo path, working in unscaled font units
 * that the caller's scale turns into pixels. Both glyph functions go through load, which leaves
 * its result in the face's one shared slot. glyph_path then has FreeType walk that outline, and
 * the four callbacks pass state along in a Walk.
 */
#include "outline_path.hpp"

#include FT_OUTLINE_H

#include <stdexcept>
#include <string>

namespace artgen {

namespace {

struct Walk {
    cairo_t* cr;
    double scale;
    Point origin;
    // End of the previous segment. FreeType hands conic_to only the control and end points, so
    // each callback must keep this up to date.
    Point last;

    // Font y grows upwards and cairo's downwards, hence the minus: at scale 0.02 and origin (10,
    // 40), font point (500, 700) lands on (20, 26).
    Point at(const FT_Vector* v) const {
        return {origin.x + static_cast<double>(v->x) * scale, origin.y - static_cast<double>(v->y) * scale};
    }
};

int move_to(const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    w->last = w->at(to);
    // Closes the contour before this one. On the first contour glyph_path's new sub-path has left
    // no current point, so this does nothing and a path the caller left open stays open.
    cairo_close_path(w->cr);
    cairo_move_to(w->cr, w->last.x, w->last.y);
    return 0;
}

int line_to(const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    w->last = w->at(to);
    cairo_line_to(w->cr, w->last.x, w->last.y);
    return 0;
}

int conic_to(const FT_Vector* control, const FT_Vector* to, void* user) {
    // A quadratic is the cubic with both handles two thirds of the way to its control point.
    auto* w = static_cast<Walk*>(user);
    const Point c = w->at(control), p = w->at(to), s = w->last;
    const Point c1 = s + (c - s) * (2.0 / 3.0);
    const Point c2 = p + (c - p) * (2.0 / 3.0);
    cairo_curve_to(w->cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y);
    w->last = p;
    return 0;
}

int cubic_to(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* w = static_cast<Walk*>(user);
    const Point a = w->at(c1), b = w->at(c2);
    w->last = w->at(to);
    cairo_curve_to(w->cr, a.x, a.y, b.x, b.y, w->last.x, w->last.y);
    return 0;
}

FT_GlyphSlot load(FT_Face face, char32_t codepoint) {
    // Unscaled, unhinted outlines: the shapes are scaled smoothly by cairo instead.
    if (FT_Load_Char(face, codepoint, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("no outline for U+" + std::to_string(static_cast<unsigned>(codepoint)));
    return face->glyph;
}

}  // namespace

GlyphShape glyph_extent(FT_Face face, char32_t codepoint, double scale) {
    const FT_Glyph_Metrics& m = load(face, codepoint)->metrics;
    return {static_cast<double>(m.width) * scale, static_cast<double>(m.height) * scale,
            static_cast<double>(m.horiBearingX) * scale, static_cast<double>(m.horiBearingY) * scale,
            static_cast<double>(m.horiAdvance) * scale};
}

double kerning(FT_Face face, char32_t left, char32_t right, double scale) {
    FT_Vector k{0, 0};
    // A failed lookup counts as no kerning.
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &k) !=
        0)
        return 0;
    return static_cast<double>(k.x) * scale;
}

void glyph_path(cairo_t* cr, FT_Face face, char32_t codepoint, double scale, Point pen_at) {
    load(face, codepoint);
    FT_Outline_Funcs funcs{move_to, line_to, conic_to, cubic_to, 0, 0};
    Walk walk{cr, scale, pen_at, pen_at};
    cairo_new_sub_path(cr);
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &walk) != 0)
        throw std::runtime_error("cannot trace U+" + std::to_string(static_cast<unsigned>(codepoint)));
    // move_to closes only earlier contours, so the last one is closed here.
    cairo_close_path(cr);
}

}  // namespace artgen
