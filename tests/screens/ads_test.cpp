/*
 * Banner behaviour is checked from outside: a test boots a room, posts a made-up ad notice or taps
 * buttons, and compares the ad calls found in the run's log. One helper builds the notices and
 * another boils the log entries down to short strings. A posted reply is followed by a step, or by
 * running on to the next room, before the log is read.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace {
engine::AsyncReply notice(const char* type, bool loaded, double w, double h) {
    engine::AsyncReply r;
    r.kind = engine::AsyncReply::Kind::ad_notice;
    r.type = type;
    r.loaded = loaded;
    r.width = w;
    r.height = h;
    return r;
}

// The ad calls after the boot's, as "call" or "call:x".
std::vector<std::string> calls(const GameRun& run) {
    std::vector<std::string> out;
    for (const std::string& e : run.log_of("ad")) {
        // The 8 skips the field name, colon and opening quote, so the cut starts at the call's
        // first letter. Each ad entry is taken to have this field.
        const auto c = e.find("\"call\":\"") + 8;
        std::string call = e.substr(c, e.find('"', c) - c);
        if (call == "move") {
            // Only a move keeps its x, read up to the next comma, so x must not be the last field
            // of the entry.
            const auto x = e.find("\"x\":") + 4;
            call += ":" + e.substr(x, e.find(',', x) - x);
        }
        out.push_back(call);
    }
    return out;
}
}  // namespace

TEST(Banner, ALoadedBannerIsCentredAtTheTopOfTheWholeDisplay) {
    struct Case {
        int display_w, display_h;
        double banner_w, banner_h;
        const char* move;
    };
    // The expected x is half of what the banner leaves free: (1280 - 320) / 2 = 480, and (300 -
    // 468) / 2 = -84 for the banner that is too wide.
    const Case cases[] = {
        {960, 540, 320, 50, "move:320"},
        {1280, 720, 320, 50, "move:480"},
        {1280, 720, 320, 999, "move:480"},  // the height plays no part
        {300, 600, 468, 60, "move:-84"},    // wider than the display: moved all the same
    };
    for (const Case& c : cases) {
        GameRun run("rm_menu", {c.display_w, c.display_h, false});
        run.step();
        run.game.post_reply(notice("banner_load", true, c.banner_w, c.banner_h));
        run.step();
        EXPECT_EQ(calls(run).back(), c.move) << c.display_w << " " << c.banner_w;
    }
}

TEST(Banner, OtherNoticesChangeNothing) {
    GameRun run("rm_menu");
    run.step();
    const auto before = calls(run);
    // One thing is wrong in each notice: a banner that failed to load, another ad's type, and no
    // type at all.
    run.game.post_reply(notice("banner_load", false, 320, 50));
    run.game.post_reply(notice("interstitial_load", true, 320, 50));
    run.game.post_reply(notice("", true, 320, 50));
    run.step();
    EXPECT_EQ(calls(run), before);
}

TEST(Banner, RequestedOnTheTitleAtTheRunsEndAndLeavingTheHighscores) {
    GameRun run("rm_menu");
    run.step();
    EXPECT_EQ(calls(run), (std::vector<std::string>{"init", "request"}));
    run.tap_button(2);
    run.end_run();
    EXPECT_EQ(calls(run).size(), 3u);
    run.tap_button(1);
    engine::AsyncReply name;
    // The name dialog has been opened once in this run, so its request has id 1. Without a
    // confirmed name the run would not get to the highscores.
    name.kind = engine::AsyncReply::Kind::text;
    name.id = 1;
    name.ok = true;
    name.text = "Ann";
    run.game.post_reply(name);
    ASSERT_TRUE(run.reach("highscores"));
    EXPECT_EQ(calls(run).back(), "remove");
    run.tap_button(4);
    EXPECT_EQ(run.game.room().name, "rm_character");
    EXPECT_EQ(calls(run), (std::vector<std::string>{"init", "request", "request", "remove", "request"}));
    // The hub, the wardrobe and the options ask for nothing.
    run.tap_button(6);
    // Button 5 goes back to the hub first, because the options button is placed there and not in
    // the wardrobe.
    run.tap_button(5);
    run.tap_button(10);
    EXPECT_EQ(calls(run).size(), 5u);
}
