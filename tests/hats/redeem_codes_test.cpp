/*
 * Plays the code button of the options room from the tap to the hat in the inventory. A tap makes
 * the game ask for text, a posted reply answers that request, and the next frame acts on it. The
 * tests then read the hat slots, the flag that marks a code as used, and the log, where a granted
 * code leaves a sound. The last test carries the save file over to a second game.
 */
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "fixture.h"
#include "hats/inventory.h"
#include "save/save_file.h"

namespace {
// The options room, where the code button asks for a code and a reply answers it.
struct Codes : ::testing::Test {
    GameRun run{"rm_options"};
    Codes() { run.step(); }
    Globals& g() { return run.g(); }
    int asked = 0;
    // Taps the code button and answers its request.
    void enter(const std::string& text, bool confirmed = true) {
        // The assertion leaves just this helper when it fails; the test that called it goes on.
        ASSERT_TRUE(run.tap_button(11));
        engine::AsyncReply r;
        r.kind = engine::AsyncReply::Kind::text;
        // The reply must carry the id of its request. Requests count from 1 and each tap makes
        // one, so the counter keeps step as long as every request goes through enter().
        r.id = ++asked;
        r.ok = confirmed;
        r.text = text;
        run.game.post_reply(r);
        run.step();
    }
    // The hats held, in slot order. As a grant takes the first empty slot, the newest hat is last
    // while no slot has been emptied.
    std::vector<double> hats() {
        std::vector<double> out;
        for (const HatSlot& s : run.g().hatslot)
            if (s.itemid != 0) out.push_back(s.itemid);
        return out;
    }
};
}  // namespace

TEST_F(Codes, EachCodeGrantsItsHatOnceAndSoundsEvenWithSoundOff) {
    g().audio = 0;
    struct Case {
        const char* code;
        double hat;
        // Points at the field of Globals that marks this code as used, so one loop can check a
        // different flag for each row.
        double Globals::*flag;
    };
    const Case cases[] = {{"velmorath", 34, &Globals::quillmar},
                          {"trundavo", 35, &Globals::zorvel},
                          {"glimcup4812", 20, &Globals::freehat},
                          {"zemb", 56, &Globals::bandaid}};
    int sounds = 0;
    for (const Case& c : cases) {
        enter(c.code);
        EXPECT_EQ(hats().back(), c.hat) << c.code;
        EXPECT_EQ(g().*c.flag, 1) << c.code;
        EXPECT_EQ(run.count_log("sound", "sfx_point01"), ++sounds) << c.code;
        enter(c.code);  // used: nothing, not even the sound
        EXPECT_EQ(run.count_log("sound", "sfx_point01"), sounds) << c.code;
    }
    EXPECT_EQ(hats(), (std::vector<double>{34, 35, 20, 56}));
    enter("!moonrakes_tusk");
    EXPECT_EQ(hats().size(), 5u);
    const double gift = hats().back();
    // The hat of this code is not fixed, so the test checks its range and the three hats it must
    // not be; 34 and 56, already held here, may come again.
    EXPECT_TRUE(gift >= 1 && gift <= 57 && gift != 20 && gift != 21 && gift != 35) << gift;
    EXPECT_EQ(g().randombox, 1);
}

TEST_F(Codes, AnythingButACodeExactlyGrantsNothingAndIsSilent) {
    // Differences in case, spaces, a trailing line break or byte, the dialog's own default text, a
    // very long text and two codes run together.
    const std::string near_misses[] = {"Velmorath",
                                       "VELMORATH",
                                       " velmorath",
                                       "velmorath ",
                                       "zemb\n",
                                       "",
                                       "Not giving you hints, buddy.",
                                       std::string(10000, 'z'),
                                       "velmorath\xff",
                                       "trundavo!moonrakes_tusk"};
    for (const std::string& text : near_misses) enter(text);
    // The text is a valid code, so it is the unconfirmed reply alone that keeps the hat back.
    enter("zemb", false);  // cancelled
    EXPECT_TRUE(hats().empty());
    EXPECT_EQ(run.count_log("sound", "sfx_point01"), 0);
    EXPECT_EQ(g().bandaid, 0);
    // Each was asked with the dialog's own text.
    const auto dialogs = run.log_of("dialog");
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(dialogs[0].find("\"prompt\":\"Insert your code here:\""), std::string::npos);
    EXPECT_NE(dialogs[0].find("\"default\":\"Not giving you hints, buddy.\""), std::string::npos);
}

TEST_F(Codes, AFullInventoryUsesTheCodeUpWithoutAHat) {
    // Grants hat 3 until grant_hat returns false, which leaves no slot empty.
    while (grant_hat(g(), 3)) {
    }
    enter("zemb");
    EXPECT_EQ(g().bandaid, 1);
    EXPECT_EQ(run.count_log("sound", "sfx_point01"), 1);
    // Had the code still been good, its hat would have gone into this slot, the one empty place.
    g().hatslot[4].itemid = 0;  // a slot freed afterwards does not bring it back
    enter("zemb");
    EXPECT_EQ(g().hatslot[4].itemid, 0);
}

TEST_F(Codes, AStoredCodeStaysUsedAfterARestart) {
    enter("velmorath");
    run.tap_button(5);  // leaving the room stores the flag
    const engine::Ini saved = engine::Ini::parse(run.storage.files.at(kSaveFile));
    EXPECT_EQ(saved.number("hcodes", "quillmar", -1), 1);
    GameRun next("rm_options");
    next.storage.files = run.storage.files;
    // The new game booted with an empty folder, so the files copied in above have to be read by
    // hand.
    save_read(*next.session);
    next.step();
    ASSERT_TRUE(next.tap_button(11));
    engine::AsyncReply r;
    r.kind = engine::AsyncReply::Kind::text;
    // The first request of the new game, whose ids start again at 1.
    r.id = 1;
    r.ok = true;
    r.text = "velmorath";
    next.game.post_reply(r);
    next.step();
    int quillmars = 0;
    // Counts the slots holding hat 34: none would mean the hat was not saved, two that the code
    // worked again.
    for (const HatSlot& s : next.g().hatslot) quillmars += s.itemid == 34;
    EXPECT_EQ(quillmars, 1);  // the one granted before the restart
    EXPECT_EQ(next.count_log("sound", "sfx_point01"), 0);
}
