#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A text laid out at run time (a name in a script the baked sheets lack), in the font's pixels
// from its top-left corner: pictures in the glyph page, and boxes where no face has a character.
struct PlacedGlyph {
    int image = -1;                      // the glyph page's image; -1 for a box
    int sx = 0, sy = 0, sw = 0, sh = 0;  // in the page, device pixels
    double x = 0, y = 0, w = 0, h = 0;   // where it stands, font pixels
    bool colour = false;                 // in its own colours (an emoji), never tinted
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    double width = 0;
    // The pen at each cluster's edge, by byte in the text, in the text's order: right to left
    // text has its first edge on the right.
    std::vector<std::pair<std::size_t, double>> stops;

    // The pen at byte `at` (the nearest edge at or before it).
    double offset(std::size_t at) const {
        double x = 0;
        for (const auto& [byte, pen] : stops)
            if (byte <= at) x = pen;
        return x;
    }
};

}  // namespace engine
