/*
 * Checks how a display size becomes a room's view, how numbers are written as text, and what state
 * the game has once it has booted. The sizing table calls view_for_display directly, while the
 * room and boot tests run a whole game and read its view, globals, instances and stored files.
 */
#include <gtest/gtest.h>

#include "boot/number_text.h"
#include "boot/view_sizing.h"
#include "fixture.h"
#include "control/control.h"
#include "screens/buttens.h"
#include "screens/oloadAds.h"

TEST(ViewSizing, DisplaysGiveTheirViews) {
    struct Case {
        int w, h;
        bool large;
        ViewSize view;
    };
    // In the small landscape rows the view height is the display's own, kept within 390 to 404,
    // and the width follows from the aspect ratio: 1280x720 gives 404 x 1280 / 720 = 718.2, so
    // 718. The large rows use a height of 540: 540 x 800 / 600 = 720.
    const Case cases[] = {
        {800, 480, false, {500, 400, 673, 404}},  // 404 x 800 / 480 = 673.3, rounded down
        {800, 600, true, {500, 300, 720, 540}},
        {800, 960, false, {500, 400, 720, 864}},  // portrait: the width is the ceiling
        {640, 360, false, {500, 400, 693, 390}},  // never shorter than the shortest phone's: 390 x 640 / 360
        {844, 330, false, {500, 400, 997, 390}},  // a phone's browser with its bars: 390 x 844 / 330
        {844, 390, false, {500, 400, 844, 390}},
        {500, 500, false, {500, 400, 404, 404}},  // a square takes the landscape rule
        {1280, 720, false, {500, 400, 718, 404}},
        {1920, 1080, true, {500, 300, 960, 540}},
        {1, 1, false, {500, 400, 390, 390}},
    };
    for (const Case& c : cases) {
        const ViewSize v = view_for_display(c.w, c.h, c.large);
        EXPECT_EQ(v.x, c.view.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.view.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.w, c.view.w) << c.w << "x" << c.h;
        EXPECT_EQ(v.h, c.view.h) << c.w << "x" << c.h;
    }
}

TEST(ViewSizing, ADisplayChangeTakesEffectAtTheNextRoomStart) {
    GameRun run("testlevel", {800, 480, false});
    run.run_to(2);
    EXPECT_EQ(run.game.view().w, 673);
    // The port keeps the display's size in pixels, unlike the view, which is 673 wide here.
    EXPECT_EQ(run.game.port_width(), 800);
    run.game.display() = {800, 960, false};
    run.run_to(5);
    EXPECT_EQ(run.game.view().w, 673);  // still this room's view
    // The new size is picked up when a room starts, so restarting the same room is enough.
    run.game.restart_room();
    run.run_to(6);
    EXPECT_EQ(run.game.view().w, 720);
    EXPECT_EQ(run.game.view().h, 864);
    EXPECT_EQ(run.game.port_height(), 960);
}

TEST(NumberText, WholeValuesHaveNoPointOthersTwoDecimals) {
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(125), "125");
    EXPECT_EQ(number_text(-3), "-3");
    EXPECT_EQ(number_text(0.5), "0.50");
    // 0.666... becomes 0.67, so the second decimal is rounded and not cut off.
    EXPECT_EQ(number_text(2.0 / 3), "0.67");
}

TEST(Boot, BootSetsTheProcessStateAndMovesOnToTheTitle) {
    GameRun run("rm_menu");
    // Frame 0 alone must carry the game through booting and into the title room.
    run.run_to(0);
    EXPECT_EQ(run.game.room().name, "rm_menu");
    EXPECT_EQ(run.g().audio, 1);
    EXPECT_EQ(run.g().music, 1);
    EXPECT_EQ(run.g().equippedhat, 70);
    EXPECT_EQ(run.g().rankmaxexp, 100);
    ASSERT_NE(run.g().Font, nullptr);
    EXPECT_EQ(run.game.count<control>(), 1);
    EXPECT_EQ(run.game.count<oloadAds>(), 1);  // the agent outlives the boot room
    EXPECT_EQ(run.game.count<buttens>(), 1);
    EXPECT_EQ(run.the<buttens>().piece, 2);
    // The first launch leaves a save file with the progress and no highscores.
    ASSERT_TRUE(run.storage.files.count("Save.ini"));
    // The check above has to come first, since [] on a map would create a missing entry.
    EXPECT_NE(run.storage.files["Save.ini"].find("[items17]"), std::string::npos);
    // The bracket is left open in the search so that it matches any section whose name starts with
    // "highscore".
    EXPECT_EQ(run.storage.files["Save.ini"].find("[highscore"), std::string::npos);
}
