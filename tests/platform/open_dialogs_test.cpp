#include "platform/input/open_dialogs.h"

#include <gtest/gtest.h>

// The open requests the script answers and the window shows.
TEST(OpenDialogs, TheLaterOpenRequestIsShownAndTakingOneClosesIt) {
    std::int64_t now = 40;
    OpenDialogs d;
    d.set_clock([&] { return now; });
    EXPECT_EQ(d.shown(), nullptr);
    EXPECT_EQ(d.take_text(), -1);

    d.text(1, "What's your name?", "Player", 15);
    ASSERT_NE(d.shown(), nullptr);
    EXPECT_EQ(d.shown()->kind(), DialogModel::Kind::text);
    EXPECT_EQ(d.shown()->max_chars(), 15);
    EXPECT_EQ(d.shown()->selected(), "Player");
    EXPECT_EQ(d.shown()->blink_from, 40);

    now = 50;
    d.question(2, "Exit game?");
    EXPECT_EQ(d.shown()->id(), 2);
    EXPECT_EQ(d.shown()->blink_from, 50);
    EXPECT_EQ(d.take_question(), 2);
    EXPECT_EQ(d.take_question(), -1);
    EXPECT_EQ(d.shown()->id(), 1);  // the name request is still open

    // A new request of a kind takes the place of the open one.
    d.text(3, "Insert your code here:", "Not giving you hints, buddy.", 0);
    EXPECT_EQ(d.shown()->id(), 3);
    EXPECT_EQ(d.take_text(), 3);
    EXPECT_EQ(d.shown(), nullptr);
}
