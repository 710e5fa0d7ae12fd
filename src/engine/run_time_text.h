#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/glyph_pages.h"
#include "engine/text_line.h"

namespace engine {

class Atlas;
struct Font;
class Renderer;
class TextShaper;

// The texts the baked sheets cannot draw, laid out by the front end's shaper into glyph pages
// and kept by font and text, since a screen draws the same names every frame. Their widths only
// place and draw them: nothing the game keeps or decides depends on them, so a replay plays the
// same whatever faces a machine has.
class RunTimeText {
public:
    // The pages are images the atlas makes at run time; glyphs are drawn `density` device pixels
    // to a font pixel.
    RunTimeText(TextShaper& shaper, Atlas& atlas, double density) : shaper_(shaper), pages_(atlas, density) {}

    const TextLine& line(const Font& f, std::string_view text);
    // The pages the lines are drawn from, handed to the renderer before it draws from them.
    void hand_over(Renderer& r) { pages_.hand_over(r); }

private:
    // More than any screen shows at once; past it the kept lines start over.
    static constexpr std::size_t kKeptLines = 512;
    TextShaper& shaper_;
    GlyphPages pages_;
    std::unordered_map<std::string, TextLine> lines_;
};

}  // namespace engine
