/*
 * Plays short scripts of touch and back key events into engine::Input and checks what the game
 * would see frame by frame. Events gather between snapshots, and each snapshot turns them into the
 * flags that hold for one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"

// What each frame's snapshot shows for the events a front end reported before it. Events: d down,
// u up, b back. Shown: p pressed, h held, r released, b back.
TEST(Input, EachFrameShowsThePressesAndReleasesSinceTheLast) {
    struct Case {
        const char* what;
        std::vector<std::string> events, shown;
    };
    // Each entry of events is what arrives before one snapshot, and shown has one entry for each.
    // A tap that begins and ends between two snapshots keeps its release for the next one: with
    // "du", "du" and nothing, the frames show ph, then phr as the old release meets the new press,
    // then r.
    const Case cases[] = {
        {"a touch held for frames", {"d", "", "u", ""}, {"ph", "h", "r", ""}},
        {"held for one frame", {"d", "u"}, {"ph", "r"}},
        {"an instant tap plays as one held frame", {"du", "", ""}, {"ph", "r", ""}},
        {"instant taps in frames in a row", {"du", "du", ""}, {"ph", "phr", "r"}},
        {"an instant tap, then a touch", {"du", "d", "u"}, {"ph", "phr", "r"}},
        {"let go and touched again is one touch", {"dud", "", "u"}, {"ph", "h", "r"}},
        {"twice down and up is one instant tap", {"dudu", ""}, {"ph", "r"}},
        {"while held: up and down", {"d", "ud", "u"}, {"ph", "phr", "r"}},
        {"while held: up, then an instant tap", {"d", "udu", ""}, {"ph", "phr", "r"}},
        {"the back key with an instant tap", {"dbu", ""}, {"phb", "r"}},
        {"the back key as the release comes", {"du", "b"}, {"ph", "rb"}},
        {"an up with nothing down", {"u", "uu"}, {"", ""}},
        {"a second down while down", {"dd", "d", "u"}, {"ph", "h", "r"}},
    };
    for (const Case& c : cases) {
        // A new input for each case, because a held touch or a release still owed carries over
        // between frames.
        engine::Input in;
        std::vector<std::string> shown;
        for (const std::string& events : c.events) {
            for (const char e : events) {
                if (e == 'd') in.touch_down(10, 20);
                if (e == 'u') in.touch_up();
                if (e == 'b') in.back_key();
            }
            in.snapshot(0, 0, 100, 100, {0, 0, 100, 100});
            std::string s;
            // The letters are added in a fixed order, so each set of flags has just one spelling.
            if (in.pressed()) s += 'p';
            if (in.held()) s += 'h';
            if (in.released()) s += 'r';
            if (in.back()) s += 'b';
            shown.push_back(s);
        }
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}
