#include "platform/sdl/dialog_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "fixture.h"

// The window's editing of a text request, key by key as SDL delivers them. The dummy video
// driver keeps a clipboard of its own, so copy and paste work without a display.
namespace {
class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    static SDL_Event key(SDL_Keycode k, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event typed(const std::string& s, Uint32 type = SDL_TEXTINPUT, int start = 0) {
        SDL_Event e{};
        e.type = type;
        char* into = type == SDL_TEXTINPUT ? e.text.text : e.edit.text;
        std::strncpy(into, s.c_str(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        if (type == SDL_TEXTEDITING) e.edit.start = start;
        return e;
    }

    // One step: "type:TEXT", "compose:TEXT@CURSOR", "clip:TEXT" (puts TEXT on the clipboard),
    // or a key by name, "S-" for Shift and "C-" for Ctrl before it.
    DialogAnswer step(DialogModel& m, std::string s) {
        if (s.rfind("type:", 0) == 0) return input.event(m, typed(s.substr(5)));
        if (s.rfind("compose:", 0) == 0) {
            const std::size_t at = s.rfind('@');
            return input.event(m, typed(s.substr(8, at - 8), SDL_TEXTEDITING, std::stoi(s.substr(at + 1))));
        }
        if (s.rfind("clip:", 0) == 0) {
            EXPECT_EQ(SDL_SetClipboardText(s.substr(5).c_str()), 0) << SDL_GetError();
            return DialogAnswer::none;
        }
        Uint16 mod = KMOD_NONE;
        for (; s.size() > 2 && s[1] == '-'; s.erase(0, 2)) mod |= s[0] == 'S' ? KMOD_LSHIFT : KMOD_LCTRL;
        static const std::pair<const char*, SDL_Keycode> kKeys[] = {
            {"left", SDLK_LEFT},    {"right", SDLK_RIGHT}, {"home", SDLK_HOME},    {"end", SDLK_END},
            {"bs", SDLK_BACKSPACE}, {"del", SDLK_DELETE},  {"enter", SDLK_RETURN}, {"esc", SDLK_ESCAPE},
            {"space", SDLK_SPACE},  {"a", SDLK_a},         {"c", SDLK_c},          {"x", SDLK_x},
            {"v", SDLK_v},
        };
        for (const auto& [name, k] : kKeys)
            if (s == name) return input.event(m, key(k, mod));
        ADD_FAILURE() << "no key " << s;
        return DialogAnswer::none;
    }

    DialogInput input;
};

struct Edit {
    const char* start;
    int cap;
    std::vector<std::string> steps;
    const char* text;
    std::size_t caret, anchor;
};
}  // namespace

TEST_F(DialogKeys, EachKeySequenceLeavesItsTextCaretAndSelection) {
    const Edit kEdits[] = {
        // The default opens selected with the caret at its end: typing replaces it.
        {"Player", 0, {}, "Player", 6, 0},
        {"Player", 0, {"type:Ann"}, "Ann", 3, 3},
        // Without Shift an arrow collapses the selection onto its own side.
        {"Player", 0, {"left"}, "Player", 0, 0},
        {"Player", 0, {"right"}, "Player", 6, 6},
        {"Player", 0, {"home", "S-right", "S-right"}, "Player", 2, 0},
        {"Player", 0, {"end", "S-left", "S-left", "S-left", "bs"}, "Pla", 3, 3},
        {"Player", 0, {"home", "right", "right", "S-end"}, "Player", 6, 2},
        {"Player", 0, {"home", "S-left"}, "Player", 0, 0},
        {"Player", 0, {"home", "del"}, "layer", 0, 0},
        {"Player", 0, {"home", "bs"}, "Player", 0, 0},
        {"Player", 0, {"end", "del"}, "Player", 6, 6},
        {"Player", 0, {"end", "left", "type:s"}, "Playesr", 6, 6},
        {"Player", 0, {"end", "C-a", "type:x"}, "x", 1, 1},
        // Characters, not bytes: two-byte and four-byte ones go a step at a time.
        {"Zo\xC3\xAB", 0, {"end", "left", "bs"}, "Z\xC3\xAB", 1, 1},
        {"",
         0,
         {"type:a\xF0\x9F\x98\xBA"
          "b",
          "left", "bs"},
         "ab",
         1,
         1},
        {"Zo\xC3\xAB",
         0,
         {"end", "S-left", "C-x", "home", "C-v"},
         "\xC3\xAB"
         "Zo",
         1,
         1},
        // Copy, cut and paste through the clipboard.
        {"Player", 0, {"C-x", "C-v", "C-v"}, "PlayerPlayer", 12, 12},
        {"Player", 0, {"home", "S-right", "S-right", "C-c", "end", "C-v"}, "PlayerPl", 8, 8},
        {"Player", 0, {"clip:kept", "end", "C-c", "C-v"}, "Playerkept", 10, 10},  // nothing selected: no copy
        // A paste is one line: breaks and tabs are spaces, other control characters go.
        {"Player",
         0,
         {"clip:a\r\nb\tc\x01"
          "d\ne\x7F",
          "C-v"},
         "a b cd e",
         8,
         8},
        {"Player", 0, {"type:a\tb"}, "ab", 2, 2},
        {"Player",
         0,
         {"clip:a\xFF"
          "b\xC3",
          "C-v"},
         "ab",
         2,
         2},  // malformed bytes are no characters
        // The cap stops typing and cuts a paste; a selection replaced makes room first.
        {"Player", 8, {"end", "type:abcdef"}, "Playerab", 8, 8},
        {"Player", 8, {"end", "clip:123456", "C-v", "type:z"}, "Player12", 8, 8},
        {"Player", 4, {"type:abcdef"}, "abcd", 4, 4},
        {"Player", 6, {"end", "S-left", "type:xyz"}, "Playex", 6, 6},
        // An input method's composition takes the selection away and commits as typed text;
        // the keys are its own while it composes.
        {"Player", 0, {"compose:ni@2"}, "", 0, 0},
        {"Player", 0, {"compose:ni@2", "left", "bs", "enter", "type:\xE4\xBD\xA0"}, "\xE4\xBD\xA0", 1, 1},
        // Space types a space; Enter and Escape leave the text as it is.
        {"Player", 0, {"end", "space", "type: ", "enter", "esc"}, "Player ", 7, 7},
    };
    for (const Edit& e : kEdits) {
        DialogModel m = DialogModel::text(1, "Name?", e.start, e.cap);
        std::string seq;
        for (const std::string& s : e.steps) {
            step(m, s);
            seq += s + " ";
        }
        EXPECT_EQ(m.text(), e.text) << e.start << ": " << seq;
        EXPECT_EQ(m.caret(), e.caret) << e.start << ": " << seq;
        EXPECT_EQ(m.anchor(), e.anchor) << e.start << ": " << seq;
    }
}

TEST_F(DialogKeys, EnterConfirmsEscapeCancelsAndAHeldKeyAnswersOnce) {
    struct Case {
        DialogModel::Kind kind;
        SDL_Keycode key;
        bool repeat;
        DialogAnswer answer;
    };
    using K = DialogModel::Kind;
    using A = DialogAnswer;
    const Case kCases[] = {
        {K::text, SDLK_RETURN, false, A::ok},
        {K::question, SDLK_RETURN, false, A::ok},
        {K::text, SDLK_KP_ENTER, false, A::ok},
        {K::text, SDLK_ESCAPE, false, A::cancel},
        {K::question, SDLK_ESCAPE, false, A::cancel},
        {K::question, SDLK_AC_BACK, false, A::cancel},
        // Backspace is the game's other back key, but in a field it deletes.
        {K::question, SDLK_BACKSPACE, false, A::cancel},
        {K::text, SDLK_BACKSPACE, false, A::none},
        // Space, the jump key, answers nothing: a player jumping as the question comes up stays.
        {K::question, SDLK_SPACE, false, A::none},
        {K::question, SDLK_RETURN, true, A::none},
        {K::text, SDLK_ESCAPE, true, A::none},
    };
    for (const Case& c : kCases) {
        DialogModel m =
            c.kind == K::text ? DialogModel::text(1, "Name?", "Player", 0) : DialogModel::question(1, "Exit?");
        EXPECT_EQ(input.event(m, key(c.key, KMOD_NONE, c.repeat)), c.answer) << SDL_GetKeyName(c.key) << c.repeat;
    }
    // A question has no field to type into.
    DialogModel q = DialogModel::question(1, "Exit?");
    input.event(q, typed("y"));
    EXPECT_EQ(q.text(), "");
}

// A press answers when it is let go over the button it went down on, as a finger expects.
TEST(DialogPointer, AButtonAnswersWhenReleasedOverItAndTheFieldPlacesTheCaret) {
    DialogStyle s;
    s.prompt_font = game_atlas().font("scorefont_mobile");
    s.field_font = s.button_font = game_atlas().font("scorefont_small");
    DialogModel m = DialogModel::text(1, "What's your name?", "Player", 15);
    const DialogLayout l = lay_out_dialog(m, s, 1280, 720, 1280.0 / 718);
    auto mid_y = [](const DialogRect& r) { return (r.y0 + r.y1) / 2; };
    auto mid_x = [](const DialogRect& r) { return (r.x0 + r.x1) / 2; };
    DialogInput input;
    struct Case {
        const DialogRect* down;
        const DialogRect* up;
        DialogAnswer answer;
    };
    const DialogRect nowhere{0, 0, 10, 10};
    const Case kCases[] = {
        {&l.ok, &l.ok, DialogAnswer::ok},       {&l.cancel, &l.cancel, DialogAnswer::cancel},
        {&l.ok, &l.cancel, DialogAnswer::none}, {&l.ok, &nowhere, DialogAnswer::none},
        {&nowhere, &l.ok, DialogAnswer::none},  {&l.field, &l.ok, DialogAnswer::none},
    };
    for (const Case& c : kCases) {
        input.press(m, s, l, mid_x(*c.down), mid_y(*c.down), false);
        if (c.down == &l.ok) {
            EXPECT_EQ(m.pressed, DialogModel::Button::ok);
        }
        EXPECT_EQ(input.release(m, l, mid_x(*c.up), mid_y(*c.up)), c.answer);
        EXPECT_EQ(m.pressed, DialogModel::Button::none);
    }
    // In the field: the caret goes to the nearest boundary, and a drag selects from there.
    const double y = mid_y(l.field);
    const double after_two = l.text_area.x0 + s.field_font->width("Pl") * l.scale;
    input.press(m, s, l, after_two + 1, y, false);
    EXPECT_EQ(m.caret(), 2u);
    EXPECT_FALSE(m.has_selection());
    EXPECT_TRUE(input.drag(m, s, l, l.text_area.x1, y));
    input.release(m, l, l.text_area.x1, y);
    EXPECT_EQ(m.selected(), "ayer");
    EXPECT_FALSE(input.drag(m, s, l, l.text_area.x0, y));  // let go: no longer selecting
    EXPECT_EQ(m.selected(), "ayer");
    input.press(m, s, l, l.text_area.x0 - 2, y, true);
    EXPECT_EQ(m.selected(), "Pl");
}
