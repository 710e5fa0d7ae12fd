#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/canvas.h"
#include "engine/font.h"
#include "fixture.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"

// A name in Greek, Cyrillic and Latin Extended-A with a CJK character, drawn by the game's
// renderer at the window's usual twice-the-view scale: ink must show where every letter is.
namespace {
constexpr int kScale = 2;
constexpr double kTextX = 20, kTextY = 40;

struct Picture {
    SdlRenderer renderer{game_atlas()};
    Offscreen picture{1280, 720};
    engine::Canvas canvas;
    Picture() {
        renderer.set_output(picture.surface());
        canvas.attach(&renderer);
        canvas.set_view(0, 0, 1280 / kScale, 720 / kScale);
    }
    void draw(const engine::Font& f, std::string_view text) {
        canvas.begin_frame();
        canvas.rect(0, 0, 1280, 720, 0);
        canvas.text(&f, kTextX, kTextY, text, 16777215);
        canvas.end_frame();
    }
    int brightness(int x, int y) const {
        const SDL_Surface* s = picture.surface();
        const std::uint32_t p = static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        return static_cast<int>((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3;
    }
    // Lit pixels of the output inside a rectangle of view pixels.
    int ink(double x, double y, double w, double h) const {
        int n = 0;
        for (int py = static_cast<int>(y * kScale); py < static_cast<int>((y + h) * kScale); ++py)
            for (int px = static_cast<int>(x * kScale); px < static_cast<int>((x + w) * kScale); ++px)
                n += brightness(px, py) > 128;
        return n;
    }
};
}  // namespace

TEST(TextPicture, EveryLetterOfANameInAnyScriptLeavesInkWhereItStands) {
    // Omega mu epsilon-tonos gamma alpha, Zhe i z n soft-sign, L-middle-dot oe z-caron, and one
    // CJK character the sheets lack.
    const std::string_view line =
        "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C "
        "\xC4\xBF\xC5\x93\xC5\xBE \xE4\xB8\xAD";
    for (const char* name : {"scorefont", "pointsfont_mobile"}) {
        const engine::Font& f = *game_atlas().font(name);
        Picture p;
        p.draw(f, line);
        double pen = kTextX;
        int letters = 0;
        for (std::size_t i = 0; i < line.size();) {
            const unsigned code = engine::next_codepoint(line, i);
            const engine::Glyph& g = f.glyph(code);
            if (code != ' ') {
                ++letters;
                EXPECT_GT(p.ink(pen + g.xoff, kTextY + g.yoff, g.w, g.h), 4 * kScale)
                    << name << ": nothing drawn for U+" << std::hex << code;
            }
            pen += g.advance;
        }
        EXPECT_EQ(letters, 14);
        // The CJK character is a hollow box: its sides are lit, its middle is not.
        const engine::Glyph& box = f.missing();
        const double left = pen - box.advance + box.xoff, top = kTextY + box.yoff;
        EXPECT_EQ(p.ink(left + box.w / 2.0 - 0.5, top + box.h / 2.0 - 0.5, 1, 1), 0) << name;
        EXPECT_GT(p.ink(left, top + box.h / 2.0 - 0.5, 1, 1), 0) << name;
        EXPECT_GT(p.ink(left + box.w - 1, top + box.h / 2.0 - 0.5, 1, 1), 0) << name;
        // Nothing beyond the last box.
        EXPECT_EQ(p.ink(pen, 0, 640 - pen, 360), 0) << name;
    }
}
