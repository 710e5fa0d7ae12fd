#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/services.h"

// What a renderer shows of an image the game makes while it runs (a page of glyphs): nothing
// before any pixels came, then those, a rectangle of it replaced, and more of it as it grows,
// what it held before kept. `frame(size)` draws the image's top-left size x size pixels where
// they are, one to one, on black; `at(x, y)` reads the picture it drew.
template <class Frame, class At>
void check_made_image(engine::Renderer& r, int page, Frame frame, At at) {
    frame(2);
    EXPECT_EQ(at(0, 0), 0xFF000000u) << "nothing put yet";
    const std::vector<std::uint32_t> red(4, 0xFFFF0000u), blue(1, 0xFF0000FFu), green(1, 0xFF00FF00u);
    r.put_pixels(page, 0, 0, 2, 2, red.data(), 2);
    frame(2);
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(1, 1), 0xFFFF0000u);
    r.put_pixels(page, 1, 0, 1, 1, blue.data(), 1);
    frame(2);
    EXPECT_EQ(at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(at(1, 0), 0xFF0000FFu);
    // Grown to 4 x 4: the new pixel, the old ones, and nothing in between.
    r.put_pixels(page, 3, 3, 1, 1, green.data(), 1);
    frame(4);
    EXPECT_EQ(at(3, 3), 0xFF00FF00u);
    EXPECT_EQ(at(1, 0), 0xFF0000FFu);
    EXPECT_EQ(at(0, 1), 0xFFFF0000u);
    EXPECT_EQ(at(2, 2), 0xFF000000u);
}
