/*
 * Checks the text format of scripted input and what it does when played into a game. The first two
 * tests call the parser alone and compare its events or its error text. The others hand the parsed
 * events to a ScriptPlayer and loop, applying the events for the coming frame before stepping the
 * game; the other way round, an event would reach the game a frame late. Results are read from the
 * live instances, the sound log and the JSON dump of the state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "control/control.h"
#include "engine/dump.h"
#include "fixture.h"
#include "platform/input/input_script.h"
#include "platform/input/script_player.h"
#include "run/return_pause.h"
#include "world/player.h"

// The lines are out of order, with the seed of frame 0 near the end, so the indexes below hold
// only if the parser sorts by frame. The comment and the blank line give no event, which leaves
// 13.
TEST(InputScript, ReadsEveryEventAndOrdersThemByFrame) {
    const char* text =
        "# a comment\n\n30 up\n20 down 400 300.5\n25 move -1 2\n40 back\n50 answer yes\n51 answer no\n"
        "60 text ok  two  spaces \n61 text cancel\n70 resize 800x480\n0 seed 99\n80 return\n"
        "90 world 201 {\"seeds\": [5, 6]}\n91 world 0\n";
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(parse_input_script(text, events, error)) << error;
    ASSERT_EQ(events.size(), 13u);
    EXPECT_EQ(events[0].type, InputEvent::Type::seed);
    EXPECT_EQ(events[0].seed, 99u);
    EXPECT_EQ(events[1].type, InputEvent::Type::down);
    EXPECT_EQ(events[1].y, 300.5);
    EXPECT_EQ(events[3].type, InputEvent::Type::up);
    // One space after "ok" is the separator; the second one and the trailing one belong to the
    // text and must survive.
    EXPECT_EQ(events[7].text, " two  spaces ");
    EXPECT_EQ(events[9].width, 800);
    EXPECT_EQ(events[10].type, InputEvent::Type::returned);
    EXPECT_EQ(events[11].type, InputEvent::Type::world);
    EXPECT_EQ(events[11].status, 201);
    EXPECT_EQ(events[11].text, "{\"seeds\": [5, 6]}");
    // A world line may end after its status; the text is then empty and the line is still valid.
    EXPECT_EQ(events[12].status, 0);
    EXPECT_EQ(events[12].text, "");
    // Round trip: each event is written as a line, parsed and written again, so a field that the
    // writer and the parser treat differently shows up.
    for (const InputEvent& e : events) {
        std::vector<InputEvent> again;
        ASSERT_TRUE(parse_input_script(format_event(e), again, error)) << format_event(e);
        EXPECT_EQ(format_event(again[0]), format_event(e));
    }
}

TEST(InputScript, BadLinesAreErrorsWithTheirNumber) {
    // The faults include a missing or negative frame, an unknown word, missing or extra arguments
    // and values out of range. "nan" and 1e300 are refused although an ordinary conversion to
    // double accepts both.
    const char* bad[] = {
        "down 1 2", "-1 up",          "5 jump",  "5 down 1",      "5 down x 2",   "5 down nan 2",      "5 down 1e300 2",
        "5 up now", "5 answer maybe", "5 text",  "5 resize 0x10", "5 resize 800", "5 resize 99999x10", "5 seed -3",
        "12abc up", "5 return now",   "5 world", "5 world ok",    "5 world -1",   "5 world 1000",
    };
    for (const char* line : bad) {
        std::vector<InputEvent> events;
        std::string error;
        const std::string text = std::string("1 up\n") + line + "\n";
        EXPECT_FALSE(parse_input_script(text, events, error)) << line;
        // With a start of 0, rfind can match only at the very beginning, so the message has to
        // open with the line number.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

// A tap whose down and up both come before one frame (a tap-to-click) is the touch of that frame,
// released in the next: in the run room it starts the run and jumps as a touch held for one frame.
TEST(InputScript, ADownAndUpAtOneFramePlayAsATouchHeldForThatFrame) {
    struct Played {
        std::string dump;
        // y grows downwards, so the highest point of a jump is the smallest y seen.
        double started = 0, highest = player::kStartY;
    };
    // Each call builds a fresh game with the same arguments, so a difference between two dumps
    // comes from the script.
    auto play = [](const char* text) {
        std::vector<InputEvent> events;
        std::string error;
        EXPECT_TRUE(parse_input_script(text, events, error)) << error;
        GameRun run("testlevel");
        OpenDialogs dialogs;
        ScriptPlayer script(std::move(events), dialogs);
        bool bot = false;
        Played p;
        // Both plays stop after frame 90, which makes their dumps comparable: the same frame, 60
        // frames after the touch.
        while (run.game.frames_run() <= 90) {
            script.apply(run.game, run.game.frames_run(), bot);
            run.step();
            if (const player* cat = run.game.first<player>()) p.highest = std::min(p.highest, cat->y);
        }
        p.started = run.the<control>().isgamesactiavated;
        p.dump = engine::dump_json(run.game);
        return p;
    };
    const Played instant = play("30 down 400 300\n30 up\n");
    EXPECT_EQ(instant.started, 1);
    EXPECT_LT(instant.highest, player::kStartY - 10);
    // The whole state after, not only the start and the jump.
    EXPECT_TRUE(instant.dump == play("30 down 400 300\n31 up\n").dump) << "the dumps differ";
}

// The run comes back from a hidden page or window: it stands still, every timer and instance as
// it was, until a touch, which lets it go on and does not jump; a later touch jumps again.
TEST(InputScript, AReturnHoldsTheRunUntilATouchThatOnlyWakesIt) {
    // The touch at 30 starts the run, the return at 100 holds it, the touch at 170 wakes it and
    // the one at 190 jumps.
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(parse_input_script("30 down 400 300\n31 up\n100 return\n170 down 400 300\n180 up\n190 down 1 1\n",
                                   events, error))
        << error;
    GameRun run("testlevel");
    OpenDialogs dialogs;
    ScriptPlayer script(std::move(events), dialogs);
    bool bot = false;
    // Plays through the given frame inclusive, so an event scripted for that frame has been
    // applied when this returns.
    auto to = [&](std::int64_t frame) {
        while (run.game.frames_run() <= frame) {
            script.apply(run.game, run.game.frames_run(), bot);
            run.step();
        }
    };
    // All but the frame number and the log: positions, timers left, the controller, the globals.
    auto state = [&] {
        const std::string d = engine::dump_json(run.game);
        // The cut needs "globals" to come before "log" in the dump; what lies between them is
        // compared as plain text.
        const std::size_t from = d.find("\"globals\""), to = d.find("\"log\"");
        return d.substr(from, to - from);
    };
    to(100);
    ASSERT_EQ(run.the<control>().isgamesactiavated, 1);
    ASSERT_TRUE(run.game.held());
    const int jumps = run.count_log("sound", "sfx_jump01");
    to(101);
    const std::string held = state();
    EXPECT_NE(held.find("\"kind\":\"return_pause\""), std::string::npos);
    // Frame 169 is the last one before the waking touch, so the state must have stood still for 68
    // frames.
    to(169);
    EXPECT_EQ(state(), held);
    EXPECT_TRUE(run.game.held());
    // Taken while the run is held, as the baseline for what the waking touch may change: the
    // grass, but not the player's height.
    const double grass = run.the<control>().gameworldspeedgrass, ground = run.the<player>().y;
    to(179);  // the finger that woke it stays down
    EXPECT_FALSE(run.game.held());
    EXPECT_EQ(run.game.count<return_pause>(), 0);
    EXPECT_LT(run.the<control>().gameworldspeedgrass, grass);  // the world moves on
    EXPECT_EQ(run.the<player>().y, ground);
    EXPECT_EQ(run.count_log("sound", "sfx_jump01"), jumps);
    to(191);
    EXPECT_EQ(run.the<player>().dead, 0);
    EXPECT_LT(run.the<player>().y, ground);
    EXPECT_EQ(run.count_log("sound", "sfx_jump01"), jumps + 1);
}

// The return comes at frame 20 or 60 and the loop goes on to frame 80, checking after each step,
// so even a hold of a single frame is caught.
TEST(InputScript, OutsideARunBeingPlayedAReturnHoldsNothing) {
    struct Case {
        const char* room;
        const char* script;
        const char* why;
    };
    const Case cases[] = {
        {"rm_character", "60 return\n", "the hub"},
        {"testlevel", "20 return\n", "a run not started"},
        {"testlevel", "30 down 400 300\n31 up\n50 back\n60 return\n", "a dialog open over the run"},
    };
    for (const Case& k : cases) {
        std::vector<InputEvent> events;
        std::string error;
        ASSERT_TRUE(parse_input_script(k.script, events, error)) << error;
        GameRun run(k.room);
        OpenDialogs dialogs;
        ScriptPlayer script(std::move(events), dialogs);
        bool bot = false;
        while (run.game.frames_run() <= 80) {
            script.apply(run.game, run.game.frames_run(), bot);
            run.step();
            EXPECT_FALSE(run.game.held()) << k.why << " at " << run.game.frame();
        }
        // A room without a player gives null here, and the check for a death is then skipped.
        if (const player* cat = run.game.first<player>()) {
            EXPECT_EQ(cat->dead, 0) << k.why;
        }
        EXPECT_EQ(run.game.count<return_pause>(), 0) << k.why;
    }
}
