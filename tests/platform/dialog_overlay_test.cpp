/*
 * Draws into an offscreen 1280 by 720 surface and reads single pixels back, so each expectation is
 * an exact colour at an exact place. Each picture first gets a finished red frame, and the overlay
 * or the dialog is drawn on top of it, so a pixel that is still red shows where nothing was
 * painted over it.
 */
#include "platform/sdl/dialog_overlay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/font.h"
#include "fixture.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"

// The overlay pass and the dialog drawn in it, over a frame of one flat colour.
namespace {
constexpr int kW = 1280, kH = 720;
// Drawing colours have blue in the high byte, while the pixels read back have red there: kRed
// 0x0000FF comes out as 0xFFFF0000.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;  // blue-green-red

struct Picture {
    SdlRenderer renderer{game_atlas()};
    Offscreen picture{kW, kH};
    Picture() { renderer.set_output(picture.surface()); }
    std::uint32_t at(int x, int y) const {
        const SDL_Surface* s = picture.surface();
        // The pitch is in bytes and a pixel is four, hence the division. Alpha is forced to full
        // so that comparisons depend on colour alone.
        return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] | 0xFF000000u;
    }
    // A frame of the game's view size, all red.
    void frame() {
        renderer.begin_frame(718, 404, kW, kH);
        renderer.fill_rect(0, 0, 718, 404, kRed, 1);
        renderer.end_frame();
    }
};
constexpr std::uint32_t kRedPixel = 0xFFFF0000u, kBluePixel = 0xFF0000FFu, kGreenPixel = 0xFF00FF00u;
}  // namespace

TEST(OverlayPass, DrawsOverTheFrameInOutputPixelsCutToItsClip) {
    Picture p;
    p.frame();
    p.renderer.begin_overlay();
    // Scaled like the frame, by 1280/718 or about 1.78, this square would start near 18 and leave
    // (10, 10) red.
    p.renderer.fill_rect(10, 10, 20, 20, kBlue, 1);  // output pixels, not the frame's view pixels
    p.renderer.clip_overlay(100, 100, 110, 110);
    p.renderer.fill_rect(0, 0, kW, kH, kGreen, 1);
    p.renderer.clip_overlay(-50, -50, 5000, 5000);  // held to the output
    p.renderer.fill_rect(1270, 710, 1300, 730, kBlue, 1);
    p.renderer.end_overlay();
    EXPECT_EQ(p.at(5, 5), kRedPixel);  // the frame is still there
    EXPECT_EQ(p.at(10, 10), kBluePixel);
    EXPECT_EQ(p.at(19, 19), kBluePixel);
    EXPECT_EQ(p.at(20, 20), kRedPixel);
    EXPECT_EQ(p.at(100, 100), kGreenPixel);
    // The clip's far edge is exclusive: 109 is painted, 110 is not.
    EXPECT_EQ(p.at(109, 109), kGreenPixel);
    EXPECT_EQ(p.at(110, 105), kRedPixel);
    EXPECT_EQ(p.at(99, 105), kRedPixel);
    EXPECT_EQ(p.at(1279, 719), kBluePixel);
    EXPECT_EQ(p.at(640, 360), kRedPixel);
}

TEST(OverlayPass, TheDialogDimsTheGameAndItsCaretBlinksByTheFrame) {
    DialogStyle s;
    s.prompt_font = game_atlas().font("scorefont_mobile");
    s.field_font = s.button_font = game_atlas().font("scorefont_small");
    s.scrim = 0;
    s.scrim_alpha = 0.5;
    s.panel = 0xFFFFFF;
    s.field = 0xEEEEEE;
    s.caret = kBlue;
    DialogModel m = DialogModel::text(1, "What's your name?", "Player", 15);
    m.blink_from = 100;
    // The scale is the one the 718-wide frame is shown at.
    const DialogLayout l = lay_out_dialog(m, s, kW, kH, kW / 718.0);
    // The caret's column, half way down the field.
    const int cx = static_cast<int>(std::round(l.text_area.x0 + s.field_font->width("Player") * l.scale));
    const int cy = static_cast<int>((l.field.y0 + l.field.y1) / 2);
    struct Case {
        std::int64_t frame;
        bool lit;
    };
    // With blink_from at 100 the caret is lit for frames 100 to 129, dark for 130 to 159 and lit
    // again at 160. A frame before blink_from, such as 40, must show it too.
    for (const Case c :
         {Case{100, true}, Case{129, true}, Case{130, false}, Case{159, false}, Case{160, true}, Case{40, true}}) {
        Picture p;
        p.frame();
        draw_dialog(p.renderer, m, s, l, c.frame);
        EXPECT_EQ(p.at(cx, cy) == kBluePixel, c.lit) << c.frame;
        // Half of red's 255 is 127.5, which is expected as 0x7F.
        EXPECT_EQ(p.at(5, 5), 0xFF7F0000u) << "red under a half black scrim";
        EXPECT_EQ(p.at(static_cast<int>(l.panel.x0) + 40, static_cast<int>(l.panel.y1) - 8), 0xFFFFFFFFu);
    }
}
