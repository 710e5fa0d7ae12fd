#include <gtest/gtest.h>

#include "control/control.h"
#include "engine/sprite.h"
#include "fixture.h"
#include "recording_renderer.h"

namespace {
struct Hub : ::testing::Test {
    GameRun run{"rm_character"};
    RecordingRenderer screen;
    Hub() {
        run.step();
        run.game.canvas().attach(&screen);
    }
    ~Hub() override { run.game.canvas().attach(nullptr); }
    const engine::Sprite& sprite(const char* name) { return *run.game.atlas().sprite(name); }
    // The frames of a sprite drawn in the last frame, in the order they were drawn.
    std::vector<int> frames_of(const char* name) {
        const engine::Sprite& s = sprite(name);
        std::vector<int> out;
        for (const auto& i : screen.images)
            if (i.image == s.image) out.push_back(i.sx / (s.frame_width * s.density));
        return out;
    }
    // Where in the last frame's draws a sprite first was drawn, or -1.
    int order_of(const char* name) {
        for (std::size_t k = 0; k < screen.images.size(); ++k)
            if (screen.images[k].image == sprite(name).image) return static_cast<int>(k);
        return -1;
    }
};
}  // namespace

TEST_F(Hub, TheBadgeShowsTheRankAndRisesWithItFrameByFrame) {
    run.step();
    EXPECT_EQ(frames_of("s_ranks"), std::vector<int>{0});
    run.g().rankexp = 1e9;  // enough for every rank: one a frame, shown at once
    for (int r = 1; r <= 32; ++r) {
        run.step();
        EXPECT_EQ(run.g().rank, r);
        EXPECT_EQ(frames_of("s_ranks"), std::vector<int>{r});
    }
    run.step();
    EXPECT_EQ(frames_of("s_ranks"), std::vector<int>{32});
}

TEST_F(Hub, WithNoHatTheBareHeadIsDrawnOverTheBody) {
    for (const double mode : {0.0, 3.0}) {  // a mode the hats do not have shows the bare head
        run.g().activehat = mode;
        run.g().equippedhat = 70;
        run.step();
        EXPECT_EQ(frames_of("s_player_walk"), std::vector<int>{0}) << mode;
        EXPECT_EQ(frames_of("s_player_nohat"), std::vector<int>{0}) << mode;
        EXPECT_GT(order_of("s_player_nohat"), order_of("s_player_walk")) << mode;
    }
}

TEST_F(Hub, TheCoinTurnsAFrameEveryFiveFrames) {
    // Each look of the coin and how many frames it was shown for.
    std::vector<std::pair<int, int>> seen;
    for (int f = 0; f < 65; ++f) {
        run.step();
        const std::vector<int> coin = frames_of("s_gui_coin");
        ASSERT_EQ(coin.size(), 1u);
        if (seen.empty() || seen.back().first != coin[0]) seen.push_back({coin[0], 0});
        ++seen.back().second;
    }
    ASSERT_EQ(seen.size(), 13u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, static_cast<int>(i % 6)) << i;
        if (i > 0 && i + 1 < seen.size()) {
            EXPECT_EQ(seen[i].second, 5) << i;
        }
    }
    // Nothing in the hub spends or earns.
    EXPECT_EQ(run.g().cash, 0);
    EXPECT_EQ(run.g().bestpoints, 0);
}
