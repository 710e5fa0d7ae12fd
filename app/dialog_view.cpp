/*
 * Builds one dialog style from the atlas's fonts and fixed colours, then lays out and draws
 * dialogs with it. The layout is worked out afresh from the game's display and view on each call,
 * and drawing goes through the same layout, so rectangles used to test a press agree with those on
 * the screen while neither size changes.
 */
#include "app/dialog_view.h"

#include <algorithm>

#include "engine/atlas.h"
#include "engine/game.h"
#include "platform/sdl/dialog_overlay.h"

namespace {
// The game's palette, written 0xRRGGBB, as the engine's blue-green-red.
constexpr int bgr(int rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }
}  // namespace

// Colours are written red first and swapped by bgr(): 0xf28a2a is stored as 0x2a8af2.
DialogView::DialogView(const engine::Atlas& atlas) {
    style_.prompt_font = atlas.font("scorefont_mobile");
    style_.field_font = atlas.font("scorefont_small");
    style_.button_font = atlas.font("scorefont_small");
    style_.scrim = bgr(0x2b1811);  // the cat's eye: the darkest warm brown
    style_.scrim_alpha = 0.55;
    style_.shadow = bgr(0x2b1811);
    style_.shadow_alpha = 0.3;
    style_.panel = bgr(0xfff4e3);    // cream
    style_.outline = bgr(0x4a2a1f);  // every outline in the game
    style_.prompt = bgr(0x4a2a1f);
    style_.field = bgr(0xfffaf2);
    style_.text = bgr(0x2b1811);
    style_.selection = bgr(0xf9c98f);
    style_.caret = bgr(0x2b1811);
    style_.ok = bgr(0xf28a2a);  // the cat's fur
    style_.ok_pressed = bgr(0xc45818);
    style_.ok_label = bgr(0x4a2a1f);
    style_.cancel = bgr(0xefd9bd);  // cream in shade
    style_.cancel_pressed = bgr(0xd4ad84);
    style_.cancel_label = bgr(0x4a2a1f);
}

DialogLayout DialogView::layout(const DialogModel& m, const engine::Game& game) const {
    const engine::Display& d = game.display();
    const engine::View& v = game.view();
    // The smaller ratio lets the whole view fit: a 320x320 view on a 1280x960 display gives min(4,
    // 3) = 3. An empty view gives 1 instead of a division by zero.
    const double scale = v.w > 0 && v.h > 0 ? std::min(d.width / v.w, d.height / v.h) : 1;
    return lay_out_dialog(m, style_, d.width, d.height, scale);
}

void DialogView::draw(SdlRenderer& renderer, DialogModel& m, const engine::Game& game) const {
    draw_dialog(renderer, m, style_, layout(m, game), game.frame());
}
