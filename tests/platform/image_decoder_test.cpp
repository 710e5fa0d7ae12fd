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

// With no helpers the caller decodes ahead itself when it has the time: in the order asked,
// leaving out what it says will not fit, within the holding limit unless wanted now, and
// never when helpers do the work.
TEST(ImageDecoder, WithoutHelpersTheCallerDecodesAheadWhatFits) {
    Counted c;
    ImageDecoder d(c.decode(), 0, 150 * 4);
    auto upto = [](int most) { return [most](int image) { return image <= most; }; };
    EXPECT_FALSE(d.decode_here(upto(1000)));  // nothing asked for
    d.ahead(120, false);
    d.ahead(40, false);
    d.ahead(60, false);
    d.ahead(500, false);
    EXPECT_EQ(c.decoded, 0);                // asking decodes nothing by itself
    ASSERT_TRUE(d.decode_here(upto(100)));  // 120 does not fit: 40 is next
    ASSERT_TRUE(d.decode_here(upto(1000)));
    EXPECT_EQ(c.decoded, 2);
    // 40 and 120 pixels held: past the limit nothing more starts, but for one wanted now.
    EXPECT_FALSE(d.decode_here(upto(1000)));
    d.ahead(500, true);
    ASSERT_TRUE(d.decode_here(upto(1000)));
    ImageDecoder::Picture p;
    for (const int image : {40, 120, 500}) {
        ASSERT_TRUE(d.take(image, p)) << image;
        EXPECT_EQ(p.px, std::vector<std::uint32_t>(static_cast<std::size_t>(image), static_cast<std::uint32_t>(image)));
    }
    EXPECT_FALSE(d.take(60, p));  // never decoded: left to the caller
    EXPECT_EQ(c.decoded, 3);
    ImageDecoder helped(c.decode(), 1, 1 << 20);
    EXPECT_FALSE(helped.decode_here(upto(1000)));
}
