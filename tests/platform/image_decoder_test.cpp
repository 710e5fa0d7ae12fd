#include "platform/soft/image_decoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

// Pictures decoded ahead on helper threads: taken when done, waited for while being decoded,
// left to the caller when no helper has started them.
namespace {
// A picture of `image` pixels, all of value image, so that a mix-up shows; counts the decodes.
struct Counted {
    std::atomic<int> decoded{0};
    ImageDecoder::Decode decode() {
        return [this](int image, ImageDecoder::Picture& out) {
            out.px.assign(static_cast<std::size_t>(image), static_cast<std::uint32_t>(image));
            out.width = image;
            out.height = 1;
            out.ok = true;
            ++decoded;
        };
    }
    // Until n pictures are decoded, or a while.
    void wait_for(int n) const {
        for (int i = 0; i < 2000 && decoded < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};
}  // namespace

TEST(ImageDecoder, APictureAskedAheadIsTakenOnceAndOthersAreLeftToTheCaller) {
    Counted c;
    ImageDecoder d(c.decode(), 2, 1 << 20);
    ImageDecoder::Picture p;
    EXPECT_FALSE(d.take(7, p));  // never asked for
    d.ahead(5, false);
    c.wait_for(1);
    ASSERT_TRUE(d.take(5, p));
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.px, std::vector<std::uint32_t>(5, 5u));
    EXPECT_FALSE(d.take(5, p));  // taken already: the caller decodes it again if it must
}

TEST(ImageDecoder, PicturesNotYetDrawnAreHeldOnlyUpToTheLimit) {
    // The limit is one picture of 100 pixels: the first is decoded ahead and the second waits
    // until the first is taken; one asked for `now` goes past the limit.
    Counted c;
    ImageDecoder d(c.decode(), 1, 100 * 4);
    d.ahead(100, false);
    d.ahead(101, false);
    c.wait_for(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(c.decoded, 1);
    d.ahead(102, true);
    c.wait_for(2);
    ImageDecoder::Picture p;
    ASSERT_TRUE(d.take(102, p));
    EXPECT_EQ(p.width, 102);
    ASSERT_TRUE(d.take(100, p));
    EXPECT_EQ(p.width, 100);
    c.wait_for(3);
    ASSERT_TRUE(d.take(101, p));  // started once the first was taken
    EXPECT_EQ(p.width, 101);
    // Asked for and not started by any helper: left to the caller, and no longer asked for.
    ImageDecoder idle(c.decode(), 1, 0);
    idle.ahead(9, false);
    EXPECT_FALSE(idle.take(9, p));
    idle.ahead(10, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(c.decoded, 3);
}

TEST(ImageDecoder, TakingAPictureBeingDecodedWaitsForIt) {
    std::promise<void> started, go;
    std::shared_future<void> go_now = go.get_future().share();
    ImageDecoder d(
        [&](int image, ImageDecoder::Picture& out) {
            started.set_value();
            go_now.wait();
            out.px.assign(static_cast<std::size_t>(image), static_cast<std::uint32_t>(image));
        },
        1, 1 << 20);
    d.ahead(3, false);
    started.get_future().wait();
    ImageDecoder::Picture p;
    auto taken = std::async(std::launch::async, [&] { return d.take(3, p); });
    EXPECT_EQ(taken.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    go.set_value();
    EXPECT_TRUE(taken.get());
    EXPECT_EQ(p.px, std::vector<std::uint32_t>(3, 3u));
}

// Without helpers (the page) pictures are decoded ahead only in the moments given to it, first
// asked first, the one needed this frame before the rest, and no further than the limit.
TEST(ImageDecoder, WithoutHelpersDecodesAheadOnlyWhenGivenTheTime) {
    Counted c;
    ImageDecoder d(c.decode(), 0, 250 * 4);
    d.ahead(100, false);
    d.ahead(101, false);
    d.ahead(102, false);
    d.ahead(103, true);
    EXPECT_EQ(c.decoded, 0) << "nothing runs by itself";
    ImageDecoder::Picture p;
    ASSERT_TRUE(d.decode_next());
    ASSERT_TRUE(d.decode_next());
    ASSERT_TRUE(d.decode_next());
    EXPECT_FALSE(d.decode_next()) << "held past the limit";
    ASSERT_TRUE(d.take(103, p));
    EXPECT_EQ(p.width, 103);
    ASSERT_TRUE(d.take(100, p));
    ASSERT_TRUE(d.take(101, p));
    EXPECT_EQ(p.px, std::vector<std::uint32_t>(101, 101u));
    EXPECT_FALSE(d.take(102, p)) << "not started: left to the caller";
    EXPECT_FALSE(d.decode_next()) << "none waits";
    EXPECT_EQ(c.decoded, 3);
}
