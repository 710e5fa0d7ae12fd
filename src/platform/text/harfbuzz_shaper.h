#pragma once
#include <map>
#include <tuple>

#include "engine/services.h"
#include "platform/text/face_list.h"

// Run-time text for the window and headless: the text cut into grapheme clusters, each given the
// first of the system's faces that has it (fontconfig), put in reading order (fribidi: right-to-
// left runs read right to left), shaped run by run (HarfBuzz: joining letters, marks, Indic and
// Thai clusters) and drawn glyph by glyph (FreeType) into the glyph pages, each glyph once.
class HarfBuzzShaper : public engine::TextShaper {
public:
    engine::TextLine shape(const engine::Font& font, std::string_view text, engine::GlyphPages& pages) override;

private:
    // A glyph drawn into the pages: where, and how it stands on the pen at the baseline, in
    // device pixels.
    struct Drawn {
        int image = -1, sx = 0, sy = 0, w = 0, h = 0;
        double left = 0, top = 0;
    };
    const Drawn& drawn(const Face& face, unsigned glyph, int size, engine::GlyphPages& pages);

    FaceList faces_;
    std::map<std::tuple<int, unsigned, int>, Drawn> drawn_;  // by face, glyph and pixel size
};
