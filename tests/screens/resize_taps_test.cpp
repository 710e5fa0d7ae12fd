#include <gtest/gtest.h>

#include <string>

#include "boot/room_names.h"
#include "fixture.h"
#include "screens/buttens.h"

// A 1280 x 720 display turned or resized inside a room: until the next room starts the room keeps
// its view, its picture stands whole in the new display, and a tap where a button is drawn
// presses it.
namespace {
// Where the picture then stands, worked out by hand: the 1280 x 720 port scaled by `scale`, its
// corner at (x, y).
struct Resize {
    const char* what;
    int w, h;
    double x, y, scale;
};
constexpr Resize kResizes[] = {
    {"narrower", 1024, 768, 0, 96, 0.8},
    {"wider", 2560, 1080, 320, 0, 1.5},
    {"taller", 720, 1280, 0, 437, 0.5625},
    {"out of full screen and back", 1280, 720, 0, 0, 1},
};

struct Resized : GameRun {
    Resized(const std::string& room, const Resize& r) : GameRun(room), r(r) {}
    const Resize& r;

    void resize() {
        if (r.w == 1280) {  // through another size, as F11 on and off
            game.display() = {1920, 1080, false};
            step();
        }
        game.display() = {r.w, r.h, false};
        step();
    }
    const buttens* button(int piece) const {
        for (engine::Instance* i : game.instances())
            if (i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == piece)
                return static_cast<buttens*>(i);
        return nullptr;
    }
    // Taps the middle of the button where the resized display shows it.
    void tap_drawn(int piece) {
        const buttens* b = button(piece);
        ASSERT_NE(b, nullptr) << piece;
        const engine::View& v = game.view();
        game.input().touch_down(r.x + (b->x - v.x) / v.w * 1280 * r.scale, r.y + (b->y - v.y) / v.h * 720 * r.scale);
        step();
        game.input().touch_up();
        step();
    }
};
}  // namespace

TEST(ResizeInARoom, TheHubsButtonsAnswerWhereTheyAreDrawn) {
    struct Press {
        int piece;
        const char* room;
    };
    const Press presses[] = {{kPlayButton, kRunRoom}, {kWardrobeButton, kWardrobeRoom}, {kShopButton, kShopRoom}};
    for (const Resize& r : kResizes)
        for (const Press& p : presses) {
            Resized run(kHubRoom, r);
            run.step();
            run.resize();
            EXPECT_EQ(run.game.port_width(), 1280) << r.what;  // the room keeps its view
            run.tap_drawn(p.piece);
            EXPECT_TRUE(run.reach(p.room)) << r.what << ": " << p.room;
            // The next room is sized for the display it starts on.
            EXPECT_EQ(run.game.port_width(), r.w) << r.what;
        }
}

TEST(ResizeInARoom, TheResultsButtonsAnswerWhereTheyAreDrawn) {
    auto results = [](const Resize& r) {
        auto run = std::make_unique<Resized>(kRunRoom, r);
        run->end_run();
        for (int i = 0; i < 300 && !run->button(kPlayButton); ++i) run->step();
        run->resize();
        return run;
    };
    for (const Resize& r : kResizes) {
        {
            auto run = results(r);
            const std::size_t starts = run->log_of("room").size();
            run->tap_drawn(kPlayButton);  // RETRY starts the run again
            run->step();
            EXPECT_EQ(run->log_of("room").size(), starts + 1) << r.what;
        }
        {
            auto run = results(r);
            run->tap_drawn(kHubButton);
            EXPECT_TRUE(run->reach(kHubRoom)) << r.what;
        }
        {
            auto run = results(r);
            run->tap_drawn(kNameButton);  // SAVE SCORE asks for a name
            EXPECT_EQ(run->log_of("dialog").size(), 1u) << r.what;
        }
    }
}
