#include "platform/soft/webp_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "webp_encode.h"

// The page reads its pictures, lossless WebP, with its own decoder: it must give back exactly
// the pixels libwebp was given, whichever of its tools the encoder chose, and refuse or survive
// whatever is damaged.
namespace {
using Pixels = std::vector<std::uint32_t>;

std::vector<std::uint8_t> encoded(const Pixels& argb, int w, int h, int effort) {
    std::vector<std::uint8_t> out;
    encode_webp_lossless(argb, w, h, effort, out);
    return out;
}

struct Picture {
    const char* what;
    int w, h;
    Pixels px;
};

// Pictures that lead the encoder to each of its tools: colour tables of every packing, smooth
// colour for the predictors and the colour transform, repeats near and far for copies and the
// colour cache, colour kept under transparent pixels, and odd and tiny sizes.
std::vector<Picture> samples() {
    std::mt19937 rng(11);
    auto make = [&](const char* what, int w, int h, auto f) {
        Picture p{what, w, h, Pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                p.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = f(x, y);
        return p;
    };
    auto palette = [&](int n) {
        Pixels c(static_cast<std::size_t>(n));
        for (std::uint32_t& v : c) v = static_cast<std::uint32_t>(rng());
        return c;
    };
    const Pixels two = palette(2), four = palette(4), sixteen = palette(16), many = palette(200);
    return {
        make("one pixel", 1, 1, [](int, int) { return 0x80FF2040u; }),
        make("two colours", 61, 9, [&](int x, int y) { return two[static_cast<std::size_t>((x * 7 + y) % 3 % 2)]; }),
        make("four colours", 33, 17, [&](int x, int y) { return four[static_cast<std::size_t>((x / 3 + y) % 4)]; }),
        make("sixteen colours", 45, 20,
             [&](int x, int y) { return sixteen[static_cast<std::size_t>((x * x + y) % 16)]; }),
        make("two hundred colours", 70, 40,
             [&](int x, int y) { return many[static_cast<std::size_t>((x + 3 * y) % 200)]; }),
        make("smooth with alpha", 257, 63,
             [](int x, int y) {
                 return static_cast<std::uint32_t>((x + y) & 255) << 24 | static_cast<std::uint32_t>(x & 255) << 16 |
                        static_cast<std::uint32_t>((y * 4) & 255) << 8 | static_cast<std::uint32_t>((x * y) & 255);
             }),
        make("noise", 37, 23, [&](int, int) { return static_cast<std::uint32_t>(rng()); }),
        make("transparent, coloured", 50, 30,
             [&](int x, int y) { return (x + y) % 5 ? static_cast<std::uint32_t>(rng()) & 0x00FFFFFFu : 0xFF336699u; }),
        make("repeats far apart", 1000, 6,
             [&](int x, int y) {
                 return (x % 97 < 50) ? 0xFF000000u | static_cast<std::uint32_t>(x % 97 * 5 + y)
                                      : static_cast<std::uint32_t>(rng() % 4) * 0x11111111u;
             }),
        make("a drawing", 120, 90,
             [](int x, int y) {
                 const int dx = x - 60, dy = y - 45, r = dx * dx + dy * dy;
                 return r < 900                 ? 0xFFE0A040u
                        : r < 1000              ? 0x80E0A040u
                        : (x / 10 + y / 10) % 2 ? 0x00000000u
                                                : 0xFF204060u;
             }),
    };
}

Pixels decoded(const std::vector<std::uint8_t>& file, int& w, int& h, std::string& why) {
    Pixels px;
    w = h = 0;
    return decode_webp(file.data(), file.size(), px, w, h, why) ? px : Pixels{};
}
}  // namespace

TEST(WebpDecoder, GivesBackWhatWasEncodedAtEveryEffort) {
    for (const Picture& p : samples()) {
        for (const int effort : {0, 2, 5, 9}) {
            const std::vector<std::uint8_t> file = encoded(p.px, p.w, p.h, effort);
            ASSERT_FALSE(file.empty()) << p.what;
            int w, h;
            std::string why;
            const Pixels px = decoded(file, w, h, why);
            EXPECT_EQ(w, p.w) << p.what << ", effort " << effort << ": " << why;
            EXPECT_EQ(h, p.h) << p.what << ", effort " << effort;
            EXPECT_TRUE(px == p.px) << p.what << ", effort " << effort;
        }
    }
}

TEST(WebpDecoder, GivesBackEveryGeneratedPicture) {
    int checked = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(WD_TEST_ASSETS)) {
        if (e.path().extension() != ".png") continue;
        SDL_Surface* s = IMG_Load(e.path().c_str());
        ASSERT_NE(s, nullptr) << e.path();
        Pixels argb(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
        SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                          s->w * 4);
        const int pw = s->w, ph = s->h;
        SDL_FreeSurface(s);
        // A quick effort: the build itself packs every picture at the slowest and checks it.
        const std::vector<std::uint8_t> file = encoded(argb, pw, ph, 1);
        int w, h;
        std::string why;
        const Pixels px = decoded(file, w, h, why);
        ASSERT_EQ(w, pw) << e.path() << ": " << why;
        ASSERT_EQ(h, ph) << e.path();
        EXPECT_TRUE(px == argb) << e.path();
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST(WebpDecoder, RefusesWhatItCannotRead) {
    const Picture p = samples()[9];
    const std::vector<std::uint8_t> good = encoded(p.px, p.w, p.h, 5);
    ASSERT_GT(good.size(), 30u);
    auto why_refused = [](const std::vector<std::uint8_t>& f) {
        int w, h;
        std::string why;
        return decoded(f, w, h, why).empty() ? why : std::string();
    };
    auto with = [&](std::size_t at, const char* bytes, std::size_t n) {
        std::vector<std::uint8_t> f = good;
        std::copy(bytes, bytes + n, f.begin() + static_cast<std::ptrdiff_t>(at));
        return f;
    };
    // The file: "RIFF", its size, "WEBP", then the chunk's name (12), size (16) and the
    // lossless stream: its signature (20), then 14 bits of width, 14 of height, 1 and 3 of version.
    EXPECT_EQ(why_refused(with(0, "RIFX", 4)), "not a WebP");
    EXPECT_EQ(why_refused(with(8, "WEBQ", 4)), "not a WebP");
    EXPECT_EQ(why_refused(with(12, "VP8 ", 4)), "not a lossless still picture");
    EXPECT_EQ(why_refused(with(20, "\x2E", 1)), "not lossless WebP");
    std::vector<std::uint8_t> version = good;
    version[24] |= 0xE0;
    EXPECT_EQ(why_refused(version), "unknown version");
    EXPECT_EQ(why_refused({good.begin(), good.begin() + 18}), "cut short");
    Pixels px;
    int w, h;
    std::string why;
    EXPECT_FALSE(load_webp("/nonexistent/picture.webp", px, w, h, why));
    EXPECT_EQ(why, "cannot open it");
    // Cut short inside the stream, the sizes before it made to match: the stream runs dry.
    for (const std::size_t keep : {std::size_t{26}, good.size() / 3, good.size() / 2, good.size() - 3}) {
        std::vector<std::uint8_t> f(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
        for (const auto& [at, value] : {std::pair{4, keep - 8}, std::pair{16, keep - 20}})
            for (int b = 0; b < 4; ++b)
                f[static_cast<std::size_t>(at + b)] = static_cast<std::uint8_t>(value >> (8 * b));
        const std::string why = why_refused(f);
        EXPECT_TRUE(why == "damaged pixel data" || why == "damaged transforms") << "cut to " << keep << ": " << why;
    }
}

// Damage anywhere in the stream is refused or gives a picture of the size the header says: it
// never reads or writes outside what it has (the sanitizers watch this test).
TEST(WebpDecoder, SurvivesDamage) {
    std::mt19937 rng(5);
    int refused = 0, tries = 0;
    for (const Picture& p : samples()) {
        const std::vector<std::uint8_t> good = encoded(p.px, p.w, p.h, 6);
        for (int i = 0; i < 300; ++i, ++tries) {
            std::vector<std::uint8_t> f = good;
            const int flips = 1 + static_cast<int>(rng() % 3);
            for (int k = 0; k < flips; ++k)
                f[21 + rng() % (f.size() - 21)] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            int w, h;
            std::string why;
            const Pixels px = decoded(f, w, h, why);
            if (px.empty()) {
                EXPECT_FALSE(why.empty());
                ++refused;
            } else {
                EXPECT_EQ(px.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            }
        }
    }
    EXPECT_GT(refused, tries / 4) << "most damage shows";
}
