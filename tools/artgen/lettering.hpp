#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "colour.hpp"
#include "outline_path.hpp"

namespace artgen {

// One line of glyph outlines, laid out with the face's advances and kerning. Sizes are given
// by the height of a capital, so labels in capitals line up however their letters differ.
class Lettering {
public:
    // `tracking`: extra pixels between letters (negative packs them closer).
    Lettering(FT_Face face, std::u32string_view text, double cap_height, double tracking = 0);

    // Shrinks the line (size and tracking alike) until its ink is at most `max_width` across.
    Lettering& fit(double max_width);
    double width() const { return ink_right_ - ink_left_; }
    double cap_height() const { return cap_height_; }
    std::size_t size() const { return letters_.size(); }

    // Where the baseline starts when the ink's middle and the capitals' middle are at `centre`.
    Point baseline_for(Point centre) const;
    // Adds every glyph with the line's baseline starting at `baseline`.
    void path(cairo_t* cr, Point baseline) const;
    // Adds letter i alone, at its place on a line whose baseline starts at the origin.
    void letter_path(cairo_t* cr, std::size_t i) const;
    // The middle of letter i's ink on that line, to turn or bob the letter about.
    Point letter_middle(std::size_t i) const;

    // How every label in the game reads on any colour: a light fill inside a dark outline
    // `width` wide, over a shadow of the outline colour `drop` pixels lower.
    void paint(cairo_t* cr, Point centre, const Colour& fill, const Colour& line, double width, double drop) const;

private:
    struct Letter {
        char32_t code;
        double pen;  // from the line's start
        GlyphShape shape;
    };
    void lay_out();

    FT_Face face_;
    std::u32string text_;
    double cap_height_;
    double tracking_;
    double scale_ = 0;
    std::vector<Letter> letters_;
    double ink_left_ = 0, ink_right_ = 0;
};

}  // namespace artgen
