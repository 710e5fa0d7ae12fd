/*
 * Paints two sizes of push button and the words that go on them. Bodies and words are separate
 * drawings that share one PushButton rectangle, so a word laid over its body at the same origin
 * lands on the middle of the face. The switched-off sell button differs: its word is painted into
 * the body. Words go through one helper that fits them to the face before they are painted.
 */
#include "buttons.hpp"

#include <string_view>

#include "lettering.hpp"
#include "pen.hpp"
#include "push_button.hpp"

namespace artgen {

namespace {

constexpr PushButton kButton{4, 4, 176, 46, 15, 6};
constexpr PushButton kSell{4, 4, 136, 42, 14, 6};

// Labels are capitals this tall, shrunk to keep clear of the face's rounded ends.
constexpr double kCapHeight = 20;
constexpr double kLabelLine = 2.2;
constexpr double kLabelDrop = 2;
constexpr double kEndClearance = 14;

// Frame 3 is blank: no button of the game shows it.
constexpr std::u32string_view kLabels[11] = {U"PLAY", U"BACK", U"RETRY", U"",     U"SAVE SCORE", U"MENU",
                                             U"HATS", U"SHOP", U"OK",    U"CODE", U"WORLD"};
constexpr std::u32string_view kSellWord = U"SELL";

Lettering label(const ArtContext& art, std::u32string_view text, const PushButton& b) {
    Lettering l(art.fonts.face("DejaVuSans-Bold.ttf"), text, kCapHeight, 0.5);
    // Leaves 176 - 4 - 28 = 144 px for a word on kButton and 136 - 4 - 28 = 104 px on kSell.
    l.fit(b.right - b.left - 2 * kEndClearance);
    return l;
}

}  // namespace

void draw_button_body(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    if (frame == 0)
        kButton.paint_up(cr, {p["button"], p["button_light"], p["button_shade"], p["button_side"]}, p["outline"]);
    else
        kButton.paint_pressed(cr, p["button_pressed"], p["button_pressed_dim"], p["outline"]);
}

void draw_button_label(cairo_t* cr, const ArtContext& art, int frame) {
    // The frame indexes the table directly, so it must stay within 0 to 10.
    const std::u32string_view text = kLabels[frame];
    if (text.empty()) return;
    const Palette& p = art.palette;
    label(art, text, kButton).paint(cr, kButton.middle(), p["label"], p["outline"], kLabelLine, kLabelDrop);
}

void draw_sell_body(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    if (frame == 0) {
        kSell.paint_up(cr, {p["sell"], p["sell_light"], p["sell_shade"], p["sell_side"]}, p["outline"]);
        // A gold rim inside the outline: the button that pays.
        pen::rounded_rect(cr, kSell.left + 3, kSell.top + 3, kSell.right - 3, kSell.bottom - 3, kSell.radius - 3);
        // Centred 3 px inside the face's edge, the stroke covers 2 to 4 px in; the radius shrinks
        // equally, 14 to 11, so the corners stay concentric.
        pen::stroke(cr, p["coin"], 2);
        return;
    }
    kSell.paint_up(cr, {p["off"], p["off_light"], p["off_shade"], p["off_side"]}, p["off_line"]);
    label(art, kSellWord, kSell).paint(cr, kSell.middle(), p["off_label"], p["off_line"], kLabelLine, 0);
}

void draw_sell_label(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    label(art, kSellWord, kSell).paint(cr, kSell.middle(), p["label"], p["outline"], kLabelLine, kLabelDrop);
}

}  // namespace artgen
