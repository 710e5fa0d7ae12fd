#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/port_fit.h"

// A port on a display of another shape stands whole and centred, scaled by one factor, and a
// touch is read through that same placement: the corners of the picture are the corners of the
// view, and the bars beside it lie outside the view.
TEST(PortFit, ThePortStandsWholeAndCentredAndTouchesAreReadThroughIt) {
    struct Case {
        const char* what;
        int pw, ph, dw, dh;
        engine::PortFit fit;
    };
    const Case cases[] = {
        {"the display it was sized for", 1280, 720, 1280, 720, {0, 0, 1280, 720}},
        {"no port yet", 0, 0, 800, 480, {0, 0, 800, 480}},
        {"narrower: bars above and below", 1280, 720, 1024, 768, {0, 96, 1024, 576}},
        {"wider: bars left and right", 1280, 720, 2560, 1080, {320, 0, 1920, 1080}},
        {"turned upright", 1280, 720, 720, 1280, {0, 437, 720, 405}},
        {"the same shape, smaller", 1280, 720, 640, 360, {0, 0, 640, 360}},
        {"an odd height rounds to the nearest pixel", 844, 390, 800, 480, {0, 55, 800, 370}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::fit_port(c.pw, c.ph, c.dw, c.dh), c.fit) << c.what;
        const engine::PortFit& f = c.fit;
        // A view of 720 x 404 at (500, 400), as the game's ordinary one.
        auto room_at = [&](double x, double y) {
            engine::Input in;
            in.touch_down(x, y);
            in.snapshot(500, 400, 720, 404, f);
            return std::pair{in.x(), in.y()};
        };
        EXPECT_EQ(room_at(f.x, f.y), (std::pair{500.0, 400.0})) << c.what;
        EXPECT_EQ(room_at(f.x + f.w, f.y + f.h), (std::pair{1220.0, 804.0})) << c.what;
        if (f.y > 0) {
            EXPECT_LT(room_at(f.x, f.y / 2.0).second, 400) << c.what;
        }
        if (f.x > 0) {
            EXPECT_LT(room_at(f.x / 2.0, f.y).first, 500) << c.what;
        }
    }
}

// On a drawing surface of the display's size times a pixel ratio, the placement's edges are the
// display's times the ratio, rounded: a port that fills the display fills the surface, with no
// bar of a pixel where the ratio does not divide evenly, and the bars of a letterbox stand where
// touches find them on the display.
TEST(PortFit, OnASurfaceOfDevicePixelsTheEdgesAreTheDisplaysTimesTheRatio) {
    struct Case {
        const char* what;
        engine::PortFit fit;  // on the display
        double ratio;
        int out_w, out_h;
        engine::PortFit scaled;
    };
    const Case cases[] = {
        {"a ratio of 1 is the placement itself", {0, 55, 800, 370}, 1, 800, 480, {0, 55, 800, 370}},
        {"the whole display at 3", {0, 0, 844, 390}, 3, 2532, 1170, {0, 0, 2532, 1170}},
        {"the whole display at 2.625, its sides rounded", {0, 0, 844, 390}, 2.625, 2216, 1024, {0, 0, 2216, 1024}},
        {"bars above and below at 2", {0, 55, 800, 370}, 2, 1600, 960, {0, 110, 1600, 740}},
        {"bars beside at 2.625", {320, 0, 1920, 1080}, 2.625, 6720, 2835, {840, 0, 5040, 2835}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::scale_fit(c.fit, c.ratio, c.out_w, c.out_h), c.scaled) << c.what;
}
