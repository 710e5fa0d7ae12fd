#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/canvas.h"
#include "engine/dump.h"
#include "engine/font.h"
#include "engine/run_time_text.h"
#include "fixture.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/text/harfbuzz_shaper.h"
#include "save/highscore_table.h"

// Names in the scripts the baked sheets lack, drawn from the system's faces (the ones
// scripts/deps.sh installs) in the highscore table's own font.
namespace {
struct Name {
    const char* script;
    const char* text;
    const char* other;  // another name of the same script
};
const Name kNames[] = {
    {"Latin", "Tulvi\xE2\x84\xA2", "Zo\x65\xCC\x88"},  // a trademark sign and a combining diaeresis
    {"Japanese", "猫のタマ", "タマ猫"},
    {"Chinese", "小猫咪", "大花猫"},
    {"Korean", "고양이", "나비야"},
    {"Arabic", "قطة", "مشمش"},
    {"Hebrew", "חתול", "מיצי"},
    {"Devanagari", "बिल्ली", "टॉमी"},
    {"Thai", "แมวเหมียว", "ส้มโอ"},
    {"emoji", "🐱", "😺"},
    {"family", "👨‍👩‍👧", "👩‍👩‍👦"},
    {"flag", "🇯🇵", "🇰🇷"},
};

// The game's assets loaded anew, for fonts with run-time text of their own.
engine::Atlas own_atlas() {
    engine::Atlas a;
    std::string error;
    if (!a.load_file(WD_TEST_ASSETS, error)) throw std::runtime_error(error);
    return a;
}

// The game's fonts with run-time text, and a picture to draw them into.
struct Table {
    engine::Atlas atlas = own_atlas();
    HarfBuzzShaper shaper;
    engine::RunTimeText text{shaper, atlas, 1.0};
    SdlRenderer renderer{atlas};
    Offscreen picture{640, 80};
    engine::Canvas canvas;
    const engine::Font& font;

    Table() : font(*atlas.font("pointsfont_mobile")) {
        atlas.draw_run_time_text(&text);
        renderer.set_output(picture.surface());
        canvas.attach(&renderer);
        canvas.set_view(0, 0, 640, 80);
    }
    // The name in white on black, as a row of the table draws it; the picture's pixels.
    std::vector<std::uint32_t> draw(const std::string& name) {
        canvas.begin_frame();
        canvas.rect(0, 0, 640, 80, 0);
        canvas.text(&font, 10, 20, name, 0xFFFFFF);
        canvas.end_frame();
        const SDL_Surface* s = picture.surface();
        std::vector<std::uint32_t> px;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
            px.insert(px.end(), row, row + s->w);
        }
        return px;
    }
};

int lit(const std::vector<std::uint32_t>& px) {
    int n = 0;
    for (std::uint32_t p : px) n += ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) > 3 * 96;
    return n;
}

// Pixels plainly coloured: red, green and blue far apart.
int coloured(const std::vector<std::uint32_t>& px) {
    int n = 0;
    for (std::uint32_t p : px) {
        const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
        n += std::max({r, g, b}) - std::min({r, g, b}) > 80;
    }
    return n;
}
}  // namespace

TEST(RunTimeText, ANameInAnyScriptIsDrawnFromAFaceThatHasIt) {
    Table t;
    for (const Name& n : kNames) {
        for (const char* text : {n.text, n.other}) {
            ASSERT_FALSE(t.font.baked(text)) << n.script;
            const engine::TextLine& line = t.text.line(t.font, text);
            ASSERT_FALSE(line.glyphs.empty()) << n.script;
            for (const engine::PlacedGlyph& g : line.glyphs) EXPECT_GE(g.image, 0) << n.script << ": a box in " << text;
            EXPECT_GT(line.width, 0) << n.script;
        }
        const std::vector<std::uint32_t> one = t.draw(n.text), other = t.draw(n.other);
        EXPECT_GT(lit(one), 20) << n.script;
        EXPECT_NE(one, other) << n.script << ": two names drawn alike";
        // Emoji are pictures from a colour face, never tinted by the text's colour: a family is
        // one picture (Noto's families are grey figures, so only the others are checked for
        // colour on the screen). Letters are white on black.
        const std::string_view script = n.script;
        const engine::TextLine& line = t.text.line(t.font, n.text);
        if (script == "family") {
            EXPECT_EQ(line.glyphs.size(), 1u);
        }
        for (const engine::PlacedGlyph& g : line.glyphs)
            EXPECT_EQ(g.colour, script == "emoji" || script == "family" || script == "flag") << n.script;
        if (script == "emoji" || script == "flag") {
            EXPECT_GT(coloured(one), 20) << n.script;
        } else if (script != "family") {
            EXPECT_EQ(coloured(one), 0) << n.script;
        }
    }
}

TEST(RunTimeText, ReadsRightToLeftWordsFromTheRightAndBoxesWhatNoFaceHas) {
    Table t;
    // The first letter of a Hebrew name stands at its right end; the caret's edges follow it.
    const engine::TextLine& hebrew = t.text.line(t.font, "חתול");
    EXPECT_NEAR(hebrew.offset(0), hebrew.width, 0.5);
    EXPECT_NEAR(hebrew.offset(std::string("חתול").size()), 0, 0.5);
    // A private-use character and an unassigned one are one box each, as the sheets draw them;
    // the letters beside them are real glyphs.
    const std::string odd =
        "A\xEE\x80\x80\xF3\xB0\x80\x80"
        "B";  // U+E000, U+F0000
    const engine::TextLine& line = t.text.line(t.font, odd + "\xE2\x84\xA2");
    int boxes = 0;
    for (const engine::PlacedGlyph& g : line.glyphs) boxes += g.image < 0;
    EXPECT_EQ(boxes, 2);
    // A Latin name the sheet has is drawn from the sheet, as it always was.
    EXPECT_TRUE(t.font.baked("Tulvi"));
    EXPECT_EQ(t.font.width("Tulvi"), game_atlas().font("pointsfont_mobile")->width("Tulvi"));
}

TEST(RunTimeText, GlyphsNeverChangeTheGame) {
    // The same run entered under a name in scripts the sheets lack, drawn every frame through
    // the system's faces or not drawn at all: the state is the same to the byte.
    auto play = [](bool drawn) {
        engine::Atlas atlas = own_atlas();
        HarfBuzzShaper shaper;
        engine::RunTimeText text{shaper, atlas, 1.0};
        atlas.draw_run_time_text(&text);
        MemoryStorage storage;
        std::string error;
        auto game = AssembledGame::assemble({atlas, &storage, {844, 390, false}, 7, "testlevel"}, error);
        EXPECT_TRUE(game) << error;
        SdlRenderer renderer(atlas);
        Offscreen picture(844, 390);
        renderer.set_output(picture.surface());
        engine::Game& g = game->game();
        g.log().set_keep(true);
        if (drawn) g.canvas().attach(&renderer);
        game->start();
        Session::of(g).globals().points = 500;
        Session::of(g).globals().name = "猫のタマ 👨‍👩‍👧 חתול";
        g.goto_room("highscores");
        for (int f = 0; f < 30; ++f) g.step();
        EXPECT_EQ(g.room().name, "highscores");
        return engine::dump_json(g) + storage.files["Save.ini"];
    };
    EXPECT_EQ(play(true), play(false));
}
