/*
 * Checks how text goes from bytes to code points to glyphs, and what is measured and drawn when a
 * font lacks a character. Some tests read the game's own atlas; others build small manifests whose
 * numbers are known, so that widths and positions can be worked out by hand. Drawing goes through
 * a real canvas into a recording renderer: glyphs from a sheet appear there as images, and an
 * outlined box as rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/canvas.h"
#include "engine/font.h"
#include "engine/services.h"
#include "fixture.h"
#include "recording_renderer.h"

namespace {
constexpr const char* kTextFonts[] = {"scorefont", "scorefont_mobile", "scorefont_small", "pointsfont",
                                      "pointsfont_mobile"};

// The encoder for the test's own letters, the opposite of decode. Code 0x17E takes two bytes: 0xC0
// | 5 is C5 and 0x80 | 0x3E is BE. It does not reject surrogates or values past 0x10FFFF, so pass
// valid code points only.
std::string utf8(unsigned cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The loop has no step of its own: next_codepoint moves i forward, and must do so even on a
// malformed byte for the loop to end.
std::vector<unsigned> decode(std::string_view text) {
    std::vector<unsigned> out;
    for (std::size_t i = 0; i < text.size();) out.push_back(engine::next_codepoint(text, i));
    return out;
}

// Throws because a gtest ASSERT can only be used in a function returning void, and there is no
// font to return a reference to.
const engine::Font& game_font(const char* name) {
    const engine::Font* f = game_atlas().font(name);
    if (!f) throw std::runtime_error(std::string("no font ") + name);
    return *f;
}

// A sheet with A and H, and the same with its missing box as the sheets baked before they had one.
constexpr const char* kSheet =
    "font f f.png 20\n"
    "glyph 32 0 0 0 0 0 0 5\n"
    "glyph 65 1 1 10 14 1 3 12\n"
    "glyph 72 12 1 10 14 1 3 12\n";
// The fields are the place on the sheet (23, 1), the size 8 by 14, the offsets 1 and 3, and the
// advance 10; glyph lines have the same order after their code.
constexpr const char* kBox = "missing 23 1 8 14 1 3 10\n";

// Callers keep the returned atlas in a local variable for as long as they use a font taken from
// it.
engine::Atlas atlas_of(const std::string& text) {
    engine::Atlas a;
    std::string error;
    EXPECT_TRUE(a.load_manifest(text, error)) << error;
    return a;
}

// The view starts at 0, 0, so the recorded positions can be compared directly with the x and y
// passed in.
RecordingRenderer draw_text(const engine::Font& f, double x, double y, std::string_view text, double scale = 1) {
    RecordingRenderer r;
    engine::Canvas c;
    c.attach(&r);
    c.set_view(0, 0, 1280, 720);
    c.text(&f, x, y, text, 16777215, 1, scale);
    return r;
}
}  // namespace

TEST(Utf8, DecodesEveryLengthAndReadsMalformedBytesAsNoCharacter) {
    constexpr unsigned kBad = engine::kNotACharacter;
    struct Case {
        const char* what;
        std::string text;
        std::vector<unsigned> codes;
    };
    // A sequence of the right shape but with a forbidden value is read whole as one bad character,
    // as with E0 80 AF. A byte that can never lead, such as C0 or F5, is bad alone, and so is each
    // continuation byte after it. A sequence cut short counts once, and the letter that cut it is
    // still read. The literals are split because a hex escape would otherwise take in a following
    // a or b as another digit.
    const Case cases[] = {
        {"ascii", "Az", {'A', 'z'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE4\xB8\xAD", {0x4E2D}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"a lone FF", "\xFF", {kBad}},
        {"FF among letters",
         "a\xFF"
         "b",
         {'a', kBad, 'b'}},
        {"a stray continuation byte",
         "\x80"
         "a",
         {kBad, 'a'}},
        {"cut short by a letter",
         "\xE4\xB8"
         "a",
         {kBad, 'a'}},
        {"cut short by the end", "a\xE4\xB8", {'a', kBad}},
        {"overlong slash", "\xC0\xAF", {kBad, kBad}},
        {"overlong in three bytes", "\xE0\x80\xAF", {kBad}},
        {"a surrogate", "\xED\xA0\x80", {kBad}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {kBad}},
        {"lead byte beyond F4", "\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}},
        {"the last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.text), c.codes) << c.what;
}

TEST(GameFonts, HoldTheLettersOfEveryScriptANameIsTypedIn) {
    const struct {
        unsigned code;
        const char* letter;
    } letters[] = {{0x100, "A macron"}, {0x17E, "z caron"}, {0x3A9, "Omega"},  {0x3C9, "omega"},
                   {0x416, "Zhe"},      {0x436, "zhe"},     {0xE9, "e acute"}, {0xD6, "O diaeresis"}};
    for (const char* name : kTextFonts) {
        const engine::Font& f = game_font(name);
        for (const auto& l : letters) {
            // glyph() answers with the missing box for a code the font lacks, so the presence is
            // settled before the glyph's sizes mean anything.
            ASSERT_TRUE(f.has(l.code)) << name << " " << l.letter;
            const engine::Glyph& g = f.glyph(l.code);
            // Compared by address, since a box could have the same sizes as a letter.
            EXPECT_NE(&g, &f.missing()) << name << " " << l.letter;
            EXPECT_GT(g.advance, 0) << name << " " << l.letter;
            EXPECT_GT(g.w, 0) << name << " " << l.letter;
            // Measuring the encoded letter takes it through decoding and lookup as well, not just
            // the glyph table.
            EXPECT_DOUBLE_EQ(f.width(utf8(l.code)), g.advance) << name << " " << l.letter;
        }
    }
}

TEST(GameFonts, WhatTheSheetLacksIsTheBakedBoxNeverAQuestionMark) {
    const struct {
        const char* what;
        const char* text;
        unsigned code;
    } lacking[] = {{"CJK", "\xE4\xB8\xAD", 0x4E2D},
                   {"emoji", "\xF0\x9F\x98\x80", 0x1F600},
                   {"a lone FF byte", "\xFF", engine::kNotACharacter}};
    for (const char* name : kTextFonts) {
        const engine::Font& f = game_font(name);
        const engine::Glyph& box = f.missing();
        EXPECT_FALSE(box.outline) << name << ": the sheet holds its box";
        EXPECT_GT(box.w, 0) << name;
        EXPECT_GT(box.advance, box.w) << name;
        EXPECT_EQ(box.h, f.glyph('H').h) << name << ": the box is a capital's height";
        for (const auto& l : lacking) {
            EXPECT_FALSE(f.has(l.code)) << name << " " << l.what;
            // The same object must come back for each lacking code, not merely a box that looks
            // alike.
            EXPECT_EQ(&f.glyph(l.code), &box) << name << " " << l.what;
            EXPECT_DOUBLE_EQ(f.width(l.text), box.advance) << name << " " << l.what;
        }
        // The box is drawn from the sheet, like any letter.
        const RecordingRenderer r = draw_text(f, 0, 0, "\xE4\xB8\xAD");
        ASSERT_EQ(r.images.size(), 1u) << name;
        EXPECT_EQ(r.images[0].sx, box.sx) << name;
        EXPECT_EQ(r.images[0].sy, box.sy) << name;
        EXPECT_TRUE(r.rects.empty()) << name;
    }
}

TEST(GameFonts, AMixedLineMeasuresAsTheSumOfItsAdvances) {
    // Omega, space, Zhe, u, A macron, z caron, e acute, CJK, emoji, a stray FF, '!'
    const std::string line = "\xCE\xA9 \xD0\x96u\xC4\x80\xC5\xBE\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF!";
    // Must list the same characters as the line above in the same order; the stray FF stands as
    // kNotACharacter.
    const unsigned codes[] = {0x3A9, ' ', 0x416, 'u', 0x100, 0x17E, 0xE9, 0x4E2D, 0x1F600, engine::kNotACharacter, '!'};
    for (const char* name : kTextFonts) {
        const engine::Font& f = game_font(name);
        double sum = 0;
        for (unsigned c : codes) sum += f.glyph(c).advance;
        EXPECT_DOUBLE_EQ(f.width(line), sum) << name;
        // The shorter text leaves out the CJK character, the emoji and the FF byte. Each counts as
        // one box however many bytes it has, hence 3 advances.
        EXPECT_DOUBLE_EQ(sum - f.width("\xCE\xA9 \xD0\x96u\xC4\x80\xC5\xBE\xC3\xA9!"), 3 * f.missing().advance) << name;
    }
}

TEST(FontText, TheBakedBoxStandsWhereTheLetterWouldAndTheTextGoesOnAfterIt) {
    const engine::Atlas a = atlas_of(std::string(kSheet) + kBox);
    const engine::Font& f = *a.font("f");
    EXPECT_DOUBLE_EQ(f.width("A\xE4\xB8\xAD"
                             "A"),
                     12 + 10 + 12);
    const RecordingRenderer r = draw_text(f, 100, 50,
                                          "A\xE4\xB8\xAD"
                                          "A",
                                          2);
    ASSERT_EQ(r.images.size(), 3u);
    EXPECT_TRUE(r.rects.empty());
    // At scale 2 the pen starts at 100 and each glyph lands its offset of 1 * 2 further right. The
    // first A moves the pen by 12 * 2 = 24 and the box by 10 * 2 = 20, so the images land at 102,
    // 126 and 146.
    const struct {
        int sx;
        double dx;
    } expect[] = {{1, 100 + 2}, {23, 100 + 24 + 2}, {1, 100 + 24 + 20 + 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.images[i].sx, expect[i].sx) << i;
        EXPECT_DOUBLE_EQ(r.images[i].dx, expect[i].dx) << i;
        EXPECT_DOUBLE_EQ(r.images[i].dy, 50 + 6) << i;
        EXPECT_DOUBLE_EQ(r.images[i].dh, 28) << i;
    }
}

TEST(FontText, AnOldSheetWithoutABoxDrawsAnOutlineTheSizeOfItsCapital) {
    const engine::Atlas a = atlas_of(kSheet);
    const engine::Font& f = *a.font("f");
    const engine::Glyph& box = f.missing();
    ASSERT_TRUE(box.outline);
    EXPECT_EQ(box.h, 14);
    EXPECT_EQ(box.yoff, 3);
    EXPECT_EQ(box.xoff, 1);
    // With no baked box, one is made from the capital: its height of 14 and its offset, a width
    // between half that height and the whole of it, and a pixel of space on either side in the
    // advance.
    EXPECT_GT(box.w, 7);
    EXPECT_LT(box.w, 14);
    EXPECT_EQ(box.advance, box.w + 2);
    EXPECT_DOUBLE_EQ(f.width("A\xFF"), 12 + box.advance);

    // Drawn twice as large: every pixel of the outline covered exactly once, the inside bare.
    const double scale = 2;
    const RecordingRenderer r = draw_text(f, 100, 50, "A\xFF", scale);
    // The single image is the A; the box adds only rectangles.
    ASSERT_EQ(r.images.size(), 1u);
    // The box starts after the A's advance: 100 + (12 + 1) * 2 = 126 across and 50 + 3 * 2 = 56
    // down.
    const int left = 100 + static_cast<int>((12 + box.xoff) * scale), top = 50 + static_cast<int>(box.yoff * scale);
    const int w = static_cast<int>(box.w * scale), h = static_cast<int>(box.h * scale);
    const int side = static_cast<int>(scale);  // a fourteen-pixel box has one-pixel sides
    // One counter per pixel, row by row. Counting rather than marking shows up corners drawn by
    // two sides, which would reach 2.
    std::vector<int> covered(static_cast<std::size_t>(w * h), 0);
    for (const RecordingRenderer::Rect& rect : r.rects) {
        // Also keeps the indices below within the grid, so it has to stop the test rather than
        // just report.
        ASSERT_TRUE(rect.x1 >= left && rect.x2 <= left + w && rect.y1 >= top && rect.y2 <= top + h);
        for (int y = static_cast<int>(rect.y1); y < static_cast<int>(rect.y2); ++y)
            for (int x = static_cast<int>(rect.x1); x < static_cast<int>(rect.x2); ++x)
                ++covered[static_cast<std::size_t>((y - top) * w + (x - left))];
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < side || x >= w - side || y < side || y >= h - side;
            ASSERT_EQ(covered[static_cast<std::size_t>(y * w + x)], edge ? 1 : 0) << x << "," << y;
        }
}

TEST(FontText, ASpriteFontDrawsWhatItLacksAsABoxAsTallAsItsGlyphs) {
    const engine::Atlas a =
        atlas_of("sprite d 64 - 2 20 30 0 0\nframe 0 0 20 30 5 2 9 28\nframe 0 0 20 30 2 4 18 26\n");
    const engine::Font f = engine::Font::from_sprite("F", *a.sprite(64), "01", 8);
    const engine::Glyph& box = f.missing();
    // The first frame's ink runs from row 2 to row 28, the taller of the two, which gives the
    // offset 2 and the height 28 - 2 = 26.
    EXPECT_TRUE(box.outline);
    EXPECT_EQ(box.yoff, 2);
    EXPECT_EQ(box.h, 26);
    EXPECT_EQ(box.advance, box.w + 8);
    // The 0 has ink from column 5 to 9, so it advances 4 plus the spacing of 8. The font holds
    // only 0 and 1, so the point and the 5 are each a box.
    EXPECT_DOUBLE_EQ(f.width("0.5"), 4 + 8 + 2 * box.advance);
}

TEST(FontText, TheLastCodePointAFontKeepsLoads) {
    const engine::Atlas a = atlas_of(std::string(kSheet) + "glyph 65535 0 0 1 1 0 0 7\n");
    const engine::Font& f = *a.font("f");
    EXPECT_TRUE(f.has(0xFFFF));
    // EF BF BF is U+FFFF in UTF-8. The width of 7 is the glyph's own advance, which shows that the
    // code is not taken for a malformed one and measured as the box.
    EXPECT_DOUBLE_EQ(f.width("\xEF\xBF\xBF"), 7);
}
