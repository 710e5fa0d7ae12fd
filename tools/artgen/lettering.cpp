/*
 * Turns a string into positioned glyph outlines, sized so that a capital H has the requested
 * height. The constructor lays the line out once and fit() repeats that when it has to shrink, so
 * drawing only reads stored pen positions and shapes. Letter positions are relative to the line's
 * start on the baseline.
 */
#include "lettering.hpp"

#include <algorithm>

#include "pen.hpp"

namespace artgen {

Lettering::Lettering(FT_Face face, std::u32string_view text, double cap_height, double tracking)
    : face_(face), text_(text), cap_height_(cap_height), tracking_(tracking) {
    lay_out();
}

void Lettering::lay_out() {
    scale_ = cap_height_ / glyph_extent(face_, U'H', 1.0).height;
    letters_.clear();
    double pen = 0;
    ink_left_ = 1e9;
    ink_right_ = -1e9;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (i > 0) pen += kerning(face_, text_[i - 1], text_[i], scale_) + tracking_;
        const GlyphShape shape = glyph_extent(face_, text_[i], scale_);
        letters_.push_back({text_[i], pen, shape});
        // A space has no ink: it only moves the pen.
        if (shape.width > 0) {
            ink_left_ = std::min(ink_left_, pen + shape.left);
            ink_right_ = std::max(ink_right_, pen + shape.left + shape.width);
        }
        pen += shape.advance;
    }
    // Text without ink leaves the 1e9 sentinels crossed; zeroing them makes width() 0 instead of
    // hugely negative.
    if (ink_left_ > ink_right_) ink_left_ = ink_right_ = 0;
}

Lettering& Lettering::fit(double max_width) {
    if (width() > max_width) {
        const double k = max_width / width();
        cap_height_ *= k;
        tracking_ *= k;
        lay_out();
    }
    return *this;
}

Point Lettering::baseline_for(Point centre) const {
    // y grows downward, so the baseline lies half a capital below the centre: centre y 76 with
    // capitals 44 high gives 98.
    return {centre.x - (ink_left_ + ink_right_) / 2, centre.y + cap_height_ / 2};
}

void Lettering::path(cairo_t* cr, Point baseline) const {
    for (const Letter& l : letters_)
        if (l.shape.width > 0) glyph_path(cr, face_, l.code, scale_, baseline + Point{l.pen, 0});
}

void Lettering::letter_path(cairo_t* cr, std::size_t i) const {
    const Letter& l = letters_.at(i);
    if (l.shape.width > 0) glyph_path(cr, face_, l.code, scale_, {l.pen, 0});
}

Point Lettering::letter_middle(std::size_t i) const {
    const Letter& l = letters_.at(i);
    return {l.pen + l.shape.left + l.shape.width / 2, -l.shape.top + l.shape.height / 2};
}

void Lettering::paint(cairo_t* cr, Point centre, const Colour& fill, const Colour& line, double width,
                      double drop) const {
    const Point at = baseline_for(centre);
    cairo_save(cr);
    // Tight tracking can make neighbouring letters overlap; the winding rule keeps the overlap
    // filled where even-odd could punch a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The outline is stroked twice as wide as it shows, as the fill covers its inner half.
    if (drop > 0) {
        path(cr, at + Point{0, drop});
        pen::colour(cr, line);
        cairo_fill_preserve(cr);
        pen::stroke(cr, line, 2 * width);
    }
    path(cr, at);
    pen::stroke(cr, line, 2 * width);
    path(cr, at);
    pen::colour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
