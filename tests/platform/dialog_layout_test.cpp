/*
 * Lays out text and question dialogs with real fonts and checks where the parts land, how prompts
 * wrap and how the text field scrolls. The layout's rectangles are in display pixels, while font
 * widths, caret offsets and the model's scroll are in view units, so the checks multiply or divide
 * by the scale between them. In the scrolling test one layout serves throughout; the scroll lives
 * in the model, and keep_caret_in_view must run after a move or an edit before the scroll is
 * checked.
 */
#include "platform/dialog_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/font.h"
#include "fixture.h"

// Where the dialog's parts land at the displays the game meets, in the game's own fonts.
namespace {
// Sets only the fonts; every other member keeps its default.
DialogStyle game_fonts() {
    DialogStyle s;
    s.prompt_font = game_atlas().font("scorefont_mobile");
    s.field_font = s.button_font = game_atlas().font("scorefont_small");
    return s;
}

// Shared edges count as inside, so a part may fill its container exactly.
bool inside(const DialogRect& in, const DialogRect& out) {
    return in.x0 >= out.x0 && in.y0 >= out.y0 && in.x1 <= out.x1 && in.y1 <= out.y1;
}

struct Screen {
    int w, h;
    double view_w, view_h;  // the view the game picks for it
    // Buttons are 36 view units tall, so the scale decides: the 960 by 540 view gives 1280 / 960 *
    // 36 = 48, exactly its minimum, and the upright phone gives 800 / 720 * 36 = 40 against 36.
    double min_button;      // display pixels
};
// A phone held sideways, a small one, a large screen and a phone held upright.
const Screen kScreens[] = {
    {1280, 720, 718, 404, 48}, {800, 480, 673, 404, 40}, {1280, 720, 960, 540, 48}, {800, 960, 720, 864, 36}};

// The smaller ratio wins so that the whole view fits both ways: 1280 / 718 is 1.7827 and 720 / 404
// is 1.7822, so the first screen gets 1.7822.
double scale_of(const Screen& s) { return std::min(s.w / s.view_w, s.h / s.view_h); }
}  // namespace

TEST(DialogLayout, EveryPartFitsAndButtonsAreAFingerTallAtEveryScreen) {
    const DialogStyle s = game_fonts();
    const DialogModel text = DialogModel::text(1, "Insert your code here:", "Not giving you hints, buddy.", 0);
    const DialogModel question = DialogModel::question(2, " Are you sure you want to sell this item?");
    for (const Screen& sc : kScreens) {
        const double k = scale_of(sc);
        for (const DialogModel* m : {&text, &question}) {
            const DialogLayout l = lay_out_dialog(*m, s, sc.w, sc.h, k);
            const std::string at = std::to_string(sc.w) + "x" + std::to_string(sc.h) + " " + m->prompt();
            EXPECT_TRUE(inside(l.panel, {0, 0, double(sc.w), double(sc.h)})) << at;
            EXPECT_NEAR((l.panel.x0 + l.panel.x1) / 2, sc.w / 2.0, 1) << at;
            for (const DialogRect* b : {&l.ok, &l.cancel}) {
                EXPECT_TRUE(inside(*b, l.panel)) << at;
                EXPECT_GE(b->height(), sc.min_button) << at;
                // Everything grows with the view's scale, like the game's own pictures.
                EXPECT_NEAR(b->height() / k, 36, 1) << at;
            }
            EXPECT_LT(l.cancel.x1, l.ok.x0) << at;
            EXPECT_EQ(l.cancel.height(), l.ok.height()) << at;
            EXPECT_EQ(l.cancel.width(), l.ok.width()) << at;
            for (const std::string& line : l.prompt_lines)
                EXPECT_LE(s.prompt_font->width(line) * k, l.panel.width()) << at << ": " << line;
            // The lines share one height, so the prompt's end is its top plus the line count times
            // that height; whatever comes next must start below it.
            const double prompt_end = l.prompt_top + l.prompt_lines.size() * l.prompt_line;
            if (m->kind() == DialogModel::Kind::text) {
                EXPECT_TRUE(inside(l.field, l.panel)) << at;
                EXPECT_TRUE(inside(l.text_area, l.field)) << at;
                EXPECT_GE(l.field.y0, prompt_end) << at;
                EXPECT_GT(l.ok.y0, l.field.y1) << at;
            } else {
                // A question has no field, which shows as zero width, so its buttons are checked
                // against the prompt instead.
                EXPECT_EQ(l.field.width(), 0) << at;
                EXPECT_GT(l.ok.y0, prompt_end) << at;
            }
        }
    }
}

TEST(DialogLayout, PromptsWrapAtSpacesAndAWordTooLongIsBroken) {
    const DialogStyle s = game_fonts();
    const double k = 800.0 / 673;
    auto lines = [&](const char* prompt) {
        return lay_out_dialog(DialogModel::question(1, prompt), s, 800, 480, k).prompt_lines;
    };
    EXPECT_EQ(lines("Exit game?"), (std::vector<std::string>{"Exit game?"}));
    // The leading space is dropped, and the space at the break goes to neither line.
    EXPECT_EQ(lines(" Are you sure you want to sell this item?"),
              (std::vector<std::string>{"Are you sure you want to sell", "this item?"}));
    // A newline forces a break, and two spaces between words become one.
    EXPECT_EQ(lines("One\nTwo  three"), (std::vector<std::string>{"One", "Two three"}));
    const std::string word(60, 'W');
    const std::vector<std::string> broken = lines(("a " + word + " b").c_str());
    ASSERT_GE(broken.size(), 3u);
    EXPECT_EQ(broken.front(), "a");
    std::string joined;
    for (std::size_t i = 1; i < broken.size(); ++i) {
        // In view units: 460 less 20 on each side leaves 420 for a line.
        EXPECT_LE(s.prompt_font->width(broken[i]), 460 - 2 * 20) << broken[i];
        joined += broken[i];
    }
    // The pieces are joined with nothing between them, so no letter may be lost, and b must share
    // a line with the word's tail: a break there would drop the space.
    EXPECT_EQ(joined, word + " b");
    EXPECT_EQ(lines(""), (std::vector<std::string>{""}));
}

// Text wider than the field scrolls so that the caret shows, and holds still while it does.
TEST(DialogLayout, TheFieldScrollsJustEnoughToShowTheCaret) {
    const DialogStyle s = game_fonts();
    const double k = 800.0 / 673;
    DialogModel m = DialogModel::text(1, "Code:", "A very long default text that goes well beyond the field", 0);
    const DialogLayout l = lay_out_dialog(m, s, 800, 480, k);
    const double room = l.text_area.width() / k;
    auto caret_x = [&] { return caret_offset(m, s) - m.scroll; };

    m.end(false);
    keep_caret_in_view(m, s, l);
    // The least scroll that shows the caret leaves it exactly at the right edge of the text area.
    EXPECT_NEAR(caret_x(), room, 1e-9);
    const double at_end = m.scroll;
    EXPECT_GT(at_end, 0);
    m.left(false);  // a step back within the view: nothing moves
    m.left(false);
    keep_caret_in_view(m, s, l);
    EXPECT_EQ(m.scroll, at_end);
    m.home(false);
    keep_caret_in_view(m, s, l);
    EXPECT_EQ(m.scroll, 0);
    // Deleting from the end never leaves the field scrolled past its text.
    m.end(false);
    keep_caret_in_view(m, s, l);
    for (int i = 0; i < 10; ++i) m.backspace();
    keep_caret_in_view(m, s, l);
    EXPECT_NEAR(caret_x(), room, 1e-9);
    EXPECT_LT(m.scroll, at_end);
    m.select_all();
    // Typing replaces the selection, and text that fits needs no scroll.
    m.type("short");
    keep_caret_in_view(m, s, l);
    EXPECT_EQ(m.scroll, 0);
    // The press that places the caret counts with the scroll.
    m = DialogModel::text(1, "Code:", "A very long default text that goes well beyond the field", 0);
    keep_caret_in_view(m, s, l);
    // The new model is scrolled to its end without a call to end, so the right edge gives the last
    // position, and the left edge falls on a character past the first.
    EXPECT_EQ(caret_at(m, s, l, l.text_area.x1), m.length());
    EXPECT_GT(caret_at(m, s, l, l.text_area.x0), 0u);
}
