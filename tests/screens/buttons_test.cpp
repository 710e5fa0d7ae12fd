/*
 * Drives whole rooms through simulated taps, touches, keys and dialog replies, then judges the
 * outcome by the current room, the globals and the logged sounds, ads, dialogs and links. Buttons
 * are told apart by their piece number, which the tests use both to find a button and to press it.
 * Input and replies are queued first and take effect in a later step(), so the order of post, step
 * and check matters throughout. Dialog replies carry a request id, and several tests send a stale
 * or foreign id to show that it is ignored.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "control/control.h"
#include "fixture.h"
#include "screens/buttens.h"
#include "screens/name_dialog.h"
#include "boot/question.h"
#include "world/player.h"

namespace {
// Boots straight into a room and lets its start run.
struct InRoom : GameRun {
    explicit InRoom(const std::string& room) : GameRun(room) { step(); }
};

// Counts live buttons of one piece. The kind test has to stand before the static_cast, which
// checks nothing itself: && stops at the first false, so piece is never read from an instance of
// another kind.
int count_buttons(const GameRun& run, double piece) {
    int n = 0;
    for (engine::Instance* i : run.game.instances())
        n += i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == piece;
    return n;
}

// Builds the reply to a text prompt. The id names the request it answers, and ok is false when the
// player cancelled, whatever the text holds.
engine::AsyncReply text_reply(int id, bool ok, std::string text) {
    engine::AsyncReply r;
    r.kind = engine::AsyncReply::Kind::text;
    r.id = id;
    r.ok = ok;
    r.text = std::move(text);
    return r;
}

// Builds the reply to a yes or no question. Here ok carries the answer itself, so a no is a reply
// with ok false.
engine::AsyncReply answer(int id, bool yes) {
    engine::AsyncReply r;
    r.kind = engine::AsyncReply::Kind::question;
    r.id = id;
    r.ok = yes;
    return r;
}
}  // namespace

TEST(RoomButtons, EachRoomPlacesItsButtons) {
    struct Case {
        const char* room;
        std::vector<double> pieces;
    };
    // The lists are compared in instance order, so a missing, an extra or a reordered button fails
    // alike. The run's room starts with none, because its buttons come only with the results.
    const Case cases[] = {
        {"rm_menu", {2}},
        {"rm_character", {0, 6, 7, 10, 15}},
        {"rm_options", {12, 11, 5, 13, 14, 16}},
        {"rm_hats", {5, 9}},
        {"rm_shop", {5}},
        {"highscores", {0, 4}},
        {"rm_world", {0, 5}},
        {"testlevel", {}},
    };
    for (const Case& c : cases) {
        InRoom run(c.room);
        std::vector<double> placed;
        for (engine::Instance* i : run.game.instances())
            if (i->alive() && i->kind() == engine::kind_of<buttens>())
                placed.push_back(static_cast<buttens*>(i)->piece);
        EXPECT_EQ(placed, c.pieces) << c.room;
    }
}

TEST(RoomButtons, EachKindLeadsWhereItShould) {
    struct Case {
        const char* room;
        double piece;
        const char* leads_to;
        // Exact counts expected from the one tap. On the high scores screen both buttons ask for
        // one banner, while the same pieces in other rooms ask for none.
        int ready_sounds, banners;
    };
    const Case cases[] = {
        {"rm_menu", 2, "testlevel", 0, 0},        {"rm_character", 0, "testlevel", 1, 0},
        {"rm_character", 6, "rm_hats", 0, 0},     {"rm_character", 7, "rm_shop", 0, 0},
        {"rm_character", 10, "rm_options", 0, 0}, {"rm_hats", 5, "rm_character", 0, 0},
        {"rm_shop", 5, "rm_character", 0, 0},     {"rm_options", 5, "rm_character", 0, 0},
        {"highscores", 0, "testlevel", 1, 1},     {"highscores", 4, "rm_character", 0, 1},
        {"rm_world", 0, "testlevel", 1, 0},       {"rm_world", 5, "rm_character", 0, 0},
    };
    for (const Case& c : cases) {
        InRoom run(c.room);
        // Entering the room may already have logged ads. Remembering the length lets the loop
        // below look only at what the tap added.
        const int banners_before = static_cast<int>(run.log_of("ad").size());
        ASSERT_TRUE(run.tap_button(c.piece)) << c.room << " " << c.piece;
        EXPECT_EQ(run.game.room().name, c.leads_to) << c.room << " " << c.piece;
        EXPECT_EQ(run.count_log("sound", "sfx_ready"), c.ready_sounds) << c.room << " " << c.piece;
        int requests = 0;
        const auto ads = run.log_of("ad");
        for (std::size_t i = static_cast<std::size_t>(banners_before); i < ads.size(); ++i)
            requests += ads[i].find("\"request\"") != std::string::npos;
        EXPECT_EQ(requests, c.banners) << c.room << " " << c.piece;
    }
}

TEST(RoomButtons, TheReadySoundFollowsTheSoundSwitch) {
    InRoom run("rm_character");
    // The switch silences the sound alone: the button must still lead into the run.
    run.g().audio = 0;
    run.tap_button(0);
    EXPECT_EQ(run.game.room().name, "testlevel");
    EXPECT_EQ(run.count_log("sound", "sfx_ready"), 0);
}

TEST(RoomButtons, TheResultsButtonsRetryOrGoToTheHubWithoutABanner) {
    GameRun run("testlevel");
    run.end_run();
    EXPECT_EQ(count_buttons(run, 0) + count_buttons(run, 1) + count_buttons(run, 4), 3);
    const std::size_t banners = run.log_of("ad").size();
    // A retry leads from testlevel to testlevel, so the room's name cannot show that anything
    // happened. One more entry in the room log does.
    const int rooms = static_cast<int>(run.log_of("room").size());
    run.tap_button(0);
    EXPECT_EQ(run.game.room().name, "testlevel");
    EXPECT_EQ(static_cast<int>(run.log_of("room").size()), rooms + 1);  // started again
    EXPECT_EQ(run.count_log("sound", "sfx_ready"), 0);
    // A fresh control and a living player show that the retry rebuilt the room, rather than only
    // hiding the results.
    EXPECT_EQ(run.the<control>().dead, 0);
    EXPECT_TRUE(run.game.exists<player>());
    run.end_run();
    const std::size_t after_second_run = run.log_of("ad").size();
    EXPECT_EQ(after_second_run, banners + 1);  // the second run's end, nothing for the retry
    run.tap_button(4);
    EXPECT_EQ(run.game.room().name, "rm_character");
    EXPECT_EQ(run.log_of("ad").size(), after_second_run);
}

TEST(RoomButtons, ATouchRunsTheButtonItIsReleasedOver) {
    InRoom run("rm_character");
    // Turns a button's room position into display pixels: the share of the view it lies at, times
    // 1280 by 720. A button a quarter of the way across the view gives x = 320. Without such a
    // button the result is (-1, -1), which lies off the display.
    auto display_of = [&](double piece) {
        for (engine::Instance* i : run.game.instances())
            if (i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == piece) {
                const engine::View& v = run.game.view();
                return std::pair{(i->x - v.x) / v.w * 1280, (i->y - v.y) / v.h * 720};
            }
        return std::pair{-1.0, -1.0};
    };
    // Pressed on the wardrobe's button, released elsewhere: nothing, and it springs back.
    auto [hx, hy] = display_of(6);
    run.game.input().touch_down(hx, hy);
    run.step();
    // The pointer is taken once and read again after the release. That holds only because the room
    // does not change in between.
    buttens* hats = nullptr;
    for (engine::Instance* i : run.game.instances())
        if (i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == 6)
            hats = static_cast<buttens*>(i);
    ASSERT_TRUE(hats);
    EXPECT_EQ(hats->pressed, 1);
    run.game.input().touch_move(640, 360);
    // touch_up() takes no position, so the release counts where the last touch_move() left the
    // finger.
    run.game.input().touch_up();
    run.step();
    EXPECT_EQ(hats->pressed, 0);
    EXPECT_EQ(run.game.room().name, "rm_character");
    // Pressed on the wardrobe's button, released over the shop's: the shop.
    run.game.input().touch_down(hx, hy);
    run.step();
    // Looked up while the hub is still the current room, since the shop's button and the view both
    // belong to it.
    auto [sx, sy] = display_of(7);
    run.game.input().touch_move(sx, sy);
    run.game.input().touch_up();
    run.step();
    EXPECT_EQ(run.game.room().name, "rm_shop");
}

TEST(NameDialog, OnlyAConfirmedNameLeadsToTheHighscores) {
    GameRun run("testlevel");
    run.end_run();
    run.tap_button(1);
    auto dialogs = run.log_of("dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("\"prompt\":\"What's your name?\""), std::string::npos);
    EXPECT_NE(dialogs[0].find("\"default\":\"Player\",\"max\":15"), std::string::npos);
    // Cancelled, confirmed empty, or a reply to another request: the results stay.
    for (const engine::AsyncReply& r :
         {text_reply(1, false, "Ann"), text_reply(1, true, ""), text_reply(7, true, "Bob")}) {
        run.game.post_reply(r);
        run.step();
        EXPECT_EQ(run.game.room().name, "testlevel");
        EXPECT_EQ(run.g().name, "");
    }
    // Tapped again, the button asks again and keeps the new request.
    run.tap_button(1);
    EXPECT_EQ(run.log_of("dialog").size(), 2u);
    // The second tap made request 2 the awaited one, so a late reply to request 1 no longer
    // counts, even though it is confirmed and not empty.
    run.game.post_reply(text_reply(1, true, "Old"));
    run.step();
    EXPECT_EQ(run.game.room().name, "testlevel");
    // Quotes, brackets, an equals sign and outer spaces all mean something in an INI file. The
    // name must reach the globals unchanged, with no trimming or escaping on the way.
    run.game.post_reply(text_reply(2, true, " \"Zoë\" = [1] "));
    run.step();
    EXPECT_EQ(run.game.room().name, "highscores");
    EXPECT_EQ(run.g().name, " \"Zoë\" = [1] ");
}

TEST(NameDialog, LongNamesAreCutToTheColumn) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The limit is 15 characters. In the family and flag row, family, flag and accented e make 3,
    // so 12 of the 13 letters fit and the "m" goes. In the last row each word counts as 4, so
    // three words make 12 and the fourth keeps its first 3. A family in fifteenth place stays
    // whole, and in sixteenth it goes whole.
    const Case cases[] = {
        {"Whiskers", "Whiskers"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNO"},
        {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},  // characters, not bytes
        {"Ωмега-кот 😺😺😺😺😺😺", "Ωмега-кот 😺😺😺😺😺"},
        // Characters as a player counts them: an emoji family and a flag are one each, never
        // cut inside, and an accent goes with its letter.
        {"👨‍👩‍👧🇯🇵e\u0301abcdefghijklm", "👨‍👩‍👧🇯🇵e\u0301abcdefghijkl"},
        {"abcdefghijklmn👨‍👩‍👧", "abcdefghijklmn👨‍👩‍👧"},
        {"abcdefghijklmno👨‍👩‍👧", "abcdefghijklmno"},
        {"नमस्तेनमस्तेनमस्तेनमस्ते", "नमस्तेनमस्तेनमस्तेनमस्"},
    };
    for (const Case& c : cases) EXPECT_EQ(first_characters(c.typed, kNameMaxChars), c.kept) << c.typed;
}

TEST(Questions, TheExitButtonAndTheBackKeyAskAndAYesEndsTheGame) {
    // Both ways in must raise the same question, so the rest of the test is shared. The back key
    // needs a step() of its own before its effect can be checked.
    for (const bool by_button : {true, false}) {
        InRoom run("rm_character");
        if (by_button) {
            run.tap_button(15);
        } else {
            run.game.input().back_key();
            run.step();
        }
        control& c = run.the<control>();
        EXPECT_EQ(c.triggerme, kExitQuestion);
        // msg holds the id of the pending request, and a reply must carry it to count. After the
        // no, the game is still running, and the yes that follows ends it without the question
        // being asked anew.
        run.game.post_reply(answer(static_cast<int>(c.msg), false));
        run.step();
        EXPECT_FALSE(run.game.ended());
        run.game.post_reply(answer(static_cast<int>(c.msg), true));
        run.step();
        EXPECT_TRUE(run.game.ended());
        EXPECT_EQ(run.count_log("end", ""), 1);
    }
}

TEST(Questions, TheSellButtonAsksOnlyWhileAHatIsWornAndTheBackKeyReplacesIt) {
    InRoom run("rm_hats");
    run.tap_button(9);
    EXPECT_TRUE(run.log_of("dialog").empty());
    // Before this no hat is worn, and the tap opened no dialog. A nonzero activehat is what makes
    // the same button ask.
    run.g().activehat = 1;
    run.g().equippedhat = 72;
    run.tap_button(9);
    ASSERT_EQ(run.log_of("dialog").size(), 1u);
    EXPECT_NE(run.log_of("dialog")[0].find("\" Are you sure you want to sell this item?\""), std::string::npos);
    control& c = run.the<control>();
    EXPECT_EQ(c.triggerme, kSellQuestion);
    // Kept aside because the back key puts its own request id into msg. Only one question is
    // pending at a time, and the old id is needed below as a stale answer.
    const double sell = c.msg;
    run.game.input().back_key();
    run.step();
    EXPECT_EQ(c.triggerme, kExitQuestion);
    EXPECT_NE(c.msg, sell);
    // The late yes to the sell question is no answer to the exit question.
    run.game.post_reply(answer(static_cast<int>(sell), true));
    run.step();
    EXPECT_FALSE(run.game.ended());
}

TEST(CaseOpening, TheMenuButtonsStandAsideButOkEndsIt) {
    InRoom run("rm_shop");
    control& c = run.the<control>();
    c.caseopening = 1;
    // Any nonzero value will do: it makes the reset to 0 after OK visible.
    c.casepseed = 12;
    run.tap_button(5);
    EXPECT_EQ(run.game.room().name, "rm_shop");
    // The room does not start with piece 8, so the test places the button itself. Its tap has to
    // end the opening and remove the button too.
    place_button(run.game, 8, 0.8, 0.9);
    run.tap_button(8);
    EXPECT_EQ(c.caseopening, 0);
    EXPECT_EQ(c.casepseed, 0);
    EXPECT_EQ(count_buttons(run, 8), 0);
    run.tap_button(5);
    EXPECT_EQ(run.game.room().name, "rm_character");
}

TEST(Options, TheSwitchesAndTheProfileLink) {
    InRoom run("rm_options");
    EXPECT_EQ(run.g().songon, 1);
    run.tap_button(13);  // music off: the loop stops at once
    EXPECT_EQ(run.g().music, 0);
    EXPECT_EQ(run.g().songon, 0);
    EXPECT_EQ(run.count_log("stop", "msc_indoors"), 1);
    // The count of 1 is the start from when the room was entered. Switching music on adds none,
    // and the hub's start below brings it to 2.
    run.tap_button(13);  // on again: silence until an indoor room starts
    EXPECT_EQ(run.g().music, 1);
    EXPECT_EQ(run.count_log("sound", "msc_indoors"), 1);
    run.tap_button(5);
    EXPECT_EQ(run.game.room().name, "rm_character");
    EXPECT_EQ(run.count_log("sound", "msc_indoors"), 2);

    run.tap_button(10);
    run.tap_button(14);
    EXPECT_EQ(run.g().audio, 0);
    run.tap_button(14);
    EXPECT_EQ(run.g().audio, 1);

    // Neither switch outlives the process: the next boot has both on again.
    run.tap_button(13);
    run.tap_button(14);
    // Both switches are off in the old run at this point. A plain GameRun is used because InRoom
    // already steps in its constructor, and the old run's files have to be in place before the
    // first step.
    GameRun next("rm_options");
    next.storage.files = run.storage.files;
    next.step();
    EXPECT_EQ(next.g().music, 1);
    EXPECT_EQ(next.g().audio, 1);

    run.tap_button(12);
    const auto urls = run.log_of("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("\"url\":\"https://"), std::string::npos);
}

TEST(RoundButtons, AnswerOnTheirPlateOnly) {
    struct Case {
        const char* room;
        // Pairs of taps on the same button, one on its plate and one beside it, pin the edge from
        // both sides: piece 15 answers at (20, 15) but not at (60, 20).
        double piece, dx, dy;  // room pixels from the button's origin
        bool acts;
    };
    const Case cases[] = {
        {"rm_options", 13, 0, -9, true},    {"rm_options", 13, 30, -9, true},
        {"rm_options", 13, 85, 0, false},  // within a text button's box, well off the plate
        {"rm_options", 13, 0, 40, false},  // on the caption under the plate
        {"rm_options", 14, -26, 10, true},  {"rm_options", 14, -60, 0, false},
        {"rm_options", 12, 0, 0, true},     {"rm_options", 12, 50, 0, false},
        {"rm_character", 15, 20, 15, true}, {"rm_character", 15, 60, 20, false},
        {"rm_character", 10, 0, 25, true},  {"rm_character", 10, -70, 0, false},
    };
    for (const Case& k : cases) {
        InRoom run(k.room);
        const buttens* b = nullptr;
        for (engine::Instance* i : run.game.instances())
            if (i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == k.piece)
                b = static_cast<const buttens*>(i);
        ASSERT_TRUE(b) << k.room << " " << k.piece;
        // Each button leaves a different trace: a new room, a flipped music or audio switch, an
        // opened link or a dialog. Comparing all five at once lets one check serve every case, and
        // also catches a miss that sets off something else.
        auto state = [&] {
            return std::tuple{run.game.room().name, run.g().music, run.g().audio, run.log_of("url").size(),
                              run.log_of("dialog").size()};
        };
        const auto before = state();
        run.tap_room(b->x + k.dx, b->y + k.dy);
        run.step();  // a room change takes a frame's end
        EXPECT_EQ(state() != before, k.acts) << k.room << " " << k.piece << " at " << k.dx << "," << k.dy;
    }
}

TEST(RoomButtons, OfTwoOverlappingButtonsOnlyTheTopOneAnswers) {
    struct Case {
        bool later_on_top;  // the later of equal depth draws over; a nearer depth over both
        const char* leads_to;
    };
    const Case cases[] = {{true, "rm_character"}, {false, "testlevel"}};
    for (const Case& k : cases) {
        InRoom run("highscores");
        buttens* retry = nullptr;
        for (engine::Instance* i : run.game.instances())
            if (i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == 0)
                retry = static_cast<buttens*>(i);
        ASSERT_TRUE(retry);
        // The second button sits 40 right of and 10 below the first, so the tap at (+20, +5) falls
        // midway between the two origins.
        buttens* menu = run.game.create<buttens>(retry->x + 40, retry->y + 10);
        menu->piece = 4;
        // A smaller depth is nearer the viewer. One less than the menu button's lifts the retry
        // button above it, although it was created earlier.
        if (!k.later_on_top) retry->depth = menu->depth - 1;
        run.tap_room(retry->x + 20, retry->y + 5);  // where both boxes lie
        EXPECT_EQ(run.game.room().name, k.leads_to);
        // The ready sound tells which button ran, and that the covered one did not run as well: 0
        // for the menu button, 1 for retry.
        EXPECT_EQ(run.count_log("sound", "sfx_ready"), k.later_on_top ? 0 : 1);
    }
}
