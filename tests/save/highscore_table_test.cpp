/*
 * Checks how a run's points are ranked into the ten-row highscore table, how times and names
 * become text for it, and when the table reaches the save file. The ranking, time and name tests
 * call their functions directly on values built in place. The room tests drive a whole GameRun
 * instead, then read the result from its globals, its control object and the file in its storage.
 */
#include <gtest/gtest.h>

#include "control/control.h"
#include "engine/font.h"
#include "engine/ini.h"
#include "fixture.h"
#include "save/highscore_table.h"
#include "save/save_file.h"

namespace {
// A table of ten rows with the given points, named after their places.
Globals table(std::initializer_list<double> points) {
    Globals g;
    int i = 0;
    for (double p : points) {
        // The index is not checked, so the list must not be longer than score_array. Row 3 becomes
        // "r3" with a time of 30.
        g.score_array[static_cast<std::size_t>(i)] = {"r" + std::to_string(i), p, 10.0 * i};
        ++i;
    }
    return g;
}

// Names in row order, so a single comparison shows both where a run went in and how the rows below
// it moved.
std::vector<std::string> names(const Globals& g) {
    std::vector<std::string> out;
    for (const ScoreRow& r : g.score_array) out.push_back(r.name);
    return out;
}
}  // namespace

TEST(HighscoreTable, ARunGoesBelowEveryRowItDoesNotBeat) {
    struct Case {
        double points;
        int row;
        std::vector<std::string> after;
    };
    const std::vector<std::string> unchanged{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};
    // A run must have strictly more points than a row to go above it: 80 ties r1 and r2 and takes
    // row 3, while 81 takes row 1. With 10 it only ties the last row, so the result is -1 and the
    // table stays as it was.
    const Case cases[] = {
        {1000, 0, {"new", "r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}},  // old row 9 drops out
        {80, 3, {"r0", "r1", "r2", "new", "r3", "r4", "r5", "r6", "r7", "r8"}},    // below both 80s
        {81, 1, {"r0", "new", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}},
        {11, 9, {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "new"}},  // beats only the last
        {10, -1, unchanged},
        {0, -1, unchanged},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because insert_highscore changes the table it is given.
        Globals g = table({100, 80, 80, 60, 50, 40, 30, 20, 15, 10});
        g.points = c.points;
        g.scoreseconds = 75;
        g.name = "new";
        EXPECT_EQ(insert_highscore(g), c.row) << c.points;
        EXPECT_EQ(names(g), c.after) << c.points;
        if (c.row >= 0) {
            EXPECT_EQ(g.score_array[static_cast<std::size_t>(c.row)].points, c.points);
            EXPECT_EQ(g.score_array[static_cast<std::size_t>(c.row)].time, 75);
        }
    }
    // A run of no points enters no row even in an empty table; the same name may stand twice.
    Globals empty;
    empty.points = 0;
    EXPECT_EQ(insert_highscore(empty), -1);
    empty.points = 5;
    empty.name = "Ann";
    // 5 beats the zero points of an empty row and takes row 0; the second 5 ties with that row and
    // lands below it, in row 1.
    EXPECT_EQ(insert_highscore(empty), 0);
    EXPECT_EQ(insert_highscore(empty), 1);
    EXPECT_EQ(empty.score_array[1].name, "Ann");
}

TEST(HighscoreTable, TimesReadAsHoursMinutesSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // No part is padded with zeros: 3725 is 1 * 3600 + 2 * 60 + 5 and reads "1:2:5".
    const Case cases[] = {{0, "0:0:0"},    {59, "0:0:59"},  {75, "0:1:15"},
                          {3600, "1:0:0"}, {3725, "1:2:5"}, {36000 + 59 * 60 + 59, "10:59:59"}};
    for (const Case& c : cases) EXPECT_EQ(survival_time_text(c.seconds), c.text) << c.seconds;
}

TEST(HighscoreTable, TheRoomEntersTheRunStoresTheTableAndMarksTheRow) {
    GameRun run("rm_menu");
    run.step();
    Globals& g = run.g();
    g.points = 42;
    g.scoreseconds = 75;
    g.name = "Ann";
    // A change in memory that only the progress write carries: it must not be in the file
    // when the highscore sections are written, but must be after the room start.
    g.cash = 7;
    run.game.goto_room("highscores");
    run.step();
    ASSERT_EQ(run.game.room().name, "highscores");
    // savei holds the row the run took, or -1 when it took none.
    EXPECT_EQ(run.the<control>().savei, 0);
    // The fallbacks of -1 and "" differ from every expected value, so a missing key fails the
    // check.
    const engine::Ini ini = engine::Ini::parse(run.storage.files.at(kSaveFile));
    EXPECT_EQ(ini.string("highscore0", "name", ""), "Ann");
    EXPECT_EQ(ini.number("highscore0", "points", -1), 42);
    EXPECT_EQ(ini.number("highscore0", "time", -1), 75);
    // Rows that no run has filled are written too, with "-" as their name.
    EXPECT_EQ(ini.string("highscore9", "name", ""), "-");
    EXPECT_EQ(ini.number("money", "cash", -1), 7);
    // A run that enters no row still stores the table, and nothing is red.
    g.points = 0;
    run.game.goto_room("highscores");
    run.step();
    EXPECT_EQ(run.the<control>().savei, -1);
}

TEST(HighscoreTable, TheFileHoldsNoHighscoreUntilTheRoomIsFirstEntered) {
    GameRun run("rm_character");
    run.run_to(3);
    const std::string& file = run.storage.files.at(kSaveFile);
    // Without a closing bracket the search matches the section of any row, highscore0 to
    // highscore9.
    EXPECT_EQ(file.find("[highscore"), std::string::npos);
    // Shows that the file has been written by now, so the missing highscore sections are not just
    // due to an empty file.
    EXPECT_NE(file.find("[hcodes]"), std::string::npos);
    for (const ScoreRow& r : run.g().score_array) {
        EXPECT_EQ(r.name, "-");
        EXPECT_EQ(r.points, 0);
        EXPECT_EQ(r.time, 0);
    }
}

TEST(HighscoreTable, NamesTooWideForTheColumnAreCutWithDots) {
    const engine::Font& f = *game_atlas().font("pointsfont_mobile");
    // About 262.5, in the units that Font::width returns.
    const double column = 0.39 * 673;  // the narrowest phone view
    struct Case {
        std::string name;
        bool cut;
    };
    const Case cases[] = {{"Zoë O'Brien", false},
                          {"Whiskers the 3rd", false},
                          {std::string(15, 'W'), true},
                          {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", true},
                          {"", false}};
    for (const Case& c : cases) {
        const std::string shown = fit_name(f, c.name, column);
        EXPECT_LE(f.width(shown), column) << c.name;
        if (c.cut) {
            EXPECT_EQ(shown.substr(shown.size() - 3), "...") << c.name;
            // rfind from position 0 can match only at the start, so this holds when the text
            // before the dots is a prefix of the full name.
            EXPECT_EQ(c.name.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << "whole characters of " << c.name;
        } else {
            EXPECT_EQ(shown, c.name);
        }
    }
}
