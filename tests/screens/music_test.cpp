#include <gtest/gtest.h>

#include "control/control.h"
#include "fixture.h"
#include "world/player.h"

namespace {
struct Tour : GameRun {
    explicit Tour(const std::string& room = "rm_character") : GameRun(room) { step(); }
    void go(double piece, const std::string& room) {
        ASSERT_TRUE(tap_button(piece)) << piece;
        ASSERT_EQ(game.room().name, room);
    }
    // The gain calls on the running theme, as "target/ms".
    std::vector<std::string> theme_gains() const {
        std::vector<std::string> out;
        for (const std::string& e : log_of("gain")) {
            const auto t = e.find("\"target\":"), m = e.find("\"ms\":");
            out.push_back(e.substr(t + 9, e.find(',', t) - t - 9) + "/" +
                          e.substr(m + 5, e.find_first_of(",}", m) - m - 5));
        }
        return out;
    }
};
}  // namespace

TEST(Music, TheIndoorLoopPlaysOnUnbrokenThroughTheIndoorRooms) {
    Tour t;
    t.go(6, "rm_hats");
    t.go(5, "rm_character");
    t.go(7, "rm_shop");
    t.go(5, "rm_character");
    t.go(10, "rm_options");
    t.go(5, "rm_character");
    EXPECT_EQ(t.count_log("sound", "msc_indoors"), 1);
    EXPECT_EQ(t.count_log("stop", "msc_indoors"), 0);
    // Into the run: the loop stops and the ambience starts; the theme waits for the first touch.
    t.go(0, "testlevel");
    EXPECT_EQ(t.count_log("stop", "msc_indoors"), 1);
    EXPECT_EQ(t.count_log("sound", "msc_ambience_01"), 1);
    EXPECT_EQ(t.count_log("sound", "msc_running_theme"), 0);
    EXPECT_EQ(t.g().songon, 0);
}

TEST(Music, TheThemeFadesInAtTheRunsStartAndOutAtItsEnd) {
    Tour t("testlevel");
    t.end_run();  // a run that ends within its first three seconds
    EXPECT_EQ(t.count_log("sound", "msc_running_theme"), 1);
    EXPECT_EQ(t.theme_gains(), (std::vector<std::string>{"0/0", "0.5/3000", "0.5/0", "0/500"}));
    // A retry stops both loops and starts the ambience again; the theme waits for the next run.
    t.tap_button(0);
    EXPECT_EQ(t.count_log("stop", "msc_ambience_01"), 1);
    EXPECT_EQ(t.count_log("stop", "msc_running_theme"), 1);
    EXPECT_EQ(t.count_log("sound", "msc_ambience_01"), 2);
    EXPECT_EQ(t.count_log("sound", "msc_running_theme"), 1);
}

TEST(Music, WithMusicOffARunIsSilentButItsEndStillStops) {
    Tour t("rm_options");
    t.go(13, "rm_options");  // off
    t.go(5, "rm_character");
    EXPECT_EQ(t.count_log("sound", "msc_indoors"), 1);  // only the first visit's
    t.go(0, "testlevel");
    t.end_run();
    t.go(4, "rm_character");
    EXPECT_EQ(t.count_log("sound", "msc_ambience_01"), 0);
    EXPECT_EQ(t.count_log("sound", "msc_running_theme"), 0);
    EXPECT_TRUE(t.theme_gains().empty());
    EXPECT_EQ(t.count_log("stop", "msc_ambience_01"), 1);
    EXPECT_EQ(t.count_log("stop", "msc_running_theme"), 1);
}

TEST(Music, WithSoundOffNoEffectPlays) {
    Tour t("rm_options");
    t.go(14, "rm_options");
    t.go(5, "rm_character");
    t.go(0, "testlevel");
    t.end_run();
    EXPECT_EQ(t.count_log("sound", "sfx_ready"), 0);
    EXPECT_EQ(t.count_log("sound", "sfx_jump01"), 0);
    EXPECT_EQ(t.count_log("sound", "sfx_death"), 0);
    EXPECT_EQ(t.count_log("sound", "msc_ambience_01"), 1);  // music is its own switch
}
