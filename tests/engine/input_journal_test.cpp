#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/input/input_script.h"

namespace {
engine::AsyncReply reply(engine::AsyncReply::Kind kind, bool ok, std::string text = {}) {
    engine::AsyncReply r;
    r.kind = kind;
    r.ok = ok;
    r.text = std::move(text);
    return r;
}
}  // namespace

// What the front end hands the game from the journal's start on, under the frame it reaches the
// game in, in lines the input script reads back as they were written.
TEST(InputJournal, WritesWhatReachesTheGameInTheScriptsForm) {
    GameRun run("testlevel");
    engine::Game& g = run.game;
    engine::Input& in = g.input();
    using K = engine::AsyncReply::Kind;
    run.step();
    in.touch_down(10, 20);  // before the start: not written, though still down at it
    g.start_journal();
    run.step();  // frame 0
    in.touch_move(11, 21);
    in.touch_move(12, 22);  // of two moves before a frame, the one the game sees
    run.step();
    in.touch_up();
    in.touch_up();          // nothing to release
    in.touch_move(50, 50);  // the pointer wandering with nothing down reaches no game
    g.display().width = 844;
    g.display().height = 390;
    run.step();
    in.back_key();
    in.came_back();
    g.post_reply(reply(K::question, false));
    g.post_reply(reply(K::text, true, "two\nlines"));
    g.post_reply(reply(K::text, false));
    engine::AsyncReply banner = reply(K::ad_notice, true);
    banner.type = "banner_load";
    banner.loaded = true;
    banner.width = 320;
    banner.height = 50.5;
    g.post_reply(banner);
    g.post_reply(reply(K::world, true, "{}"));  // the world table's answer is no input
    run.step();
    in.touch_down(7.25, 8);
    in.touch_up();
    const std::string expected =
        "0 down 10 20\n1 move 12 22\n2 up\n2 resize 844x390\n3 back\n3 return\n3 answer no\n3 text ok two lines\n"
        "3 text cancel\n3 ad loaded 320 50.5\n4 down 7.25 8\n4 up\n";
    EXPECT_EQ(g.journal().text(), expected);

    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(parse_input_script(g.journal().text(), events, error)) << error;
    std::string again;
    for (const InputEvent& e : events) again += format_event(e) + "\n";
    EXPECT_EQ(again, expected);
    g.journal().stop();
    in.back_key();
    EXPECT_EQ(g.journal().text(), expected);
}
