#pragma once
#include "engine/services.h"

// Run-time text on the page, from the browser's own fonts (page.js): the page lays a text out and
// draws it, emoji apart in their colours, and hands over the pictures, which go into the glyph
// pages. A text is drawn whole once and kept, by font and text, with the line.
class WebText : public engine::TextShaper {
public:
    engine::TextLine shape(const engine::Font& font, std::string_view text, engine::GlyphPages& pages) override;
};
