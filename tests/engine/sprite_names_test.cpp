#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/sprite_names.h"

// Enough names to make the table grow several times, and names that differ only at the end.
TEST(SpriteNames, EveryNameFindsItsOwnSpriteAndNoOther) {
    std::deque<engine::Sprite> sprites;
    engine::SpriteNames names;
    for (int i = 0; i < 300; ++i) {
        sprites.push_back({});
        sprites.back().name = "s_" + std::to_string(i);
        names.add(&sprites.back());
    }
    for (const engine::Sprite& s : sprites) EXPECT_EQ(names.find(s.name), &s) << s.name;
    for (const char* missing : {"s_300", "s_", "", "s_1 ", "S_1", "s_0001"})
        EXPECT_EQ(names.find(missing), nullptr) << missing;
    EXPECT_EQ(engine::SpriteNames().find("s_1"), nullptr);
}
