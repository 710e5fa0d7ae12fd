/*
 * Checks the inflater against streams packed by zlib, and the PNG decoder against SDL_image's
 * pixels for the same files. The damage tests start from good data, change or cut a copy, and
 * expect a refusal; for PNGs the exact reason must match too. The packed samples come from a fixed
 * seed, so a failure repeats from run to run.
 */
#include "platform/soft/png_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/soft/inflate.h"

// The page reads our PNGs with its own decoder: it must give the very pixels SDL_image gives
// the desktop, and refuse what is damaged.
namespace {
std::vector<std::uint8_t> bytes_of(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // vector.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& raw, int level, int strategy) {
    z_stream z{};
    // Window bits of 15 ask for the zlib wrapping, a two-byte header and a four-byte checksum at
    // the end, around the deflate data.
    deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy);
    // deflateBound gives the worst-case size, so a single call with Z_FINISH can pack everything;
    // it needs the stream set up first. The buffer is cut to the real length afterwards.
    std::vector<std::uint8_t> out(deflateBound(&z, raw.size()));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Text-like bytes with repeats near and far, and a stretch of noise.
std::vector<std::uint8_t> sample(std::size_t n) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> v;
    while (v.size() < n) {
        if (v.size() > 300 && rng() % 3 == 0) {
            // Distances run from 1 to 30000, inside deflate's 32768-byte window, and lengths from
            // 3 to 202.
            const std::size_t back = 1 + rng() % std::min<std::size_t>(v.size(), 30000), len = 3 + rng() % 200;
            // Copies byte by byte from the growing end, so a copy may overlap itself: with back at
            // 1 the last byte is repeated len times.
            for (std::size_t i = 0; i < len; ++i) v.push_back(v[v.size() - back]);
        } else {
            // In each 5000 bytes the first 2500 draw from 16 values and pack well; the rest draw
            // from all 256.
            v.push_back(static_cast<std::uint8_t>(rng() % (v.size() % 5000 < 2500 ? 16 : 256)));
        }
    }
    // The last copy can run past n.
    v.resize(n);
    return v;
}
}  // namespace

TEST(Inflate, UnpacksWhatZlibPacksInEveryBlockKind) {
    const std::vector<std::uint8_t> raw = sample(200000);
    struct Case {
        const char* what;
        int level, strategy;
    } cases[] = {{"stored", 0, Z_DEFAULT_STRATEGY}, {"fixed codes", 6, Z_FIXED},
                 {"dynamic codes", 9, Z_DEFAULT_STRATEGY}, {"runs of one byte", 6, Z_RLE},
                 {"codes only", 6, Z_HUFFMAN_ONLY}};
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> z = deflated(raw, c.level, c.strategy);
        std::vector<std::uint8_t> out;
        EXPECT_TRUE(inflate_zlib(z.data(), z.size(), out, raw.size(), raw.size())) << c.what;
        EXPECT_EQ(out, raw) << c.what;
    }
    const std::vector<std::uint8_t> none = deflated({}, 6, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out;
    // Empty data is still a valid stream, and must pass even with a limit of zero.
    EXPECT_TRUE(inflate_zlib(none.data(), none.size(), out, 0, 0));
    EXPECT_TRUE(out.empty());
}

TEST(Inflate, RefusesDamagedStreams) {
    const std::vector<std::uint8_t> raw = sample(50000);
    const std::vector<std::uint8_t> good = deflated(raw, 9, Z_DEFAULT_STRATEGY);
    auto refused = [&](std::vector<std::uint8_t> z, std::size_t limit = 1 << 20) {
        std::vector<std::uint8_t> out;
        return !inflate_zlib(z.data(), z.size(), out, raw.size(), limit);
    };
    for (const std::size_t cut : {std::size_t{1}, std::size_t{5}, good.size() / 2, good.size() - 1})
        EXPECT_TRUE(refused({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)})) << "cut at " << cut;
    // Bytes 0 and 1 are the zlib header, a third of the way in is packed data, and the last but
    // one is in the checksum.
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, good.size() / 3, good.size() - 2}) {
        std::vector<std::uint8_t> z = good;
        z[at] ^= 0x10;
        EXPECT_TRUE(refused(z)) << "byte " << at << " flipped";
    }
    EXPECT_TRUE(refused(good, raw.size() - 1)) << "longer than allowed";
}

TEST(PngDecoder, GivesSdlImagesPixelsForEveryGeneratedPicture) {
    int checked = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(WD_TEST_ASSETS)) {
        if (e.path().extension() != ".png") continue;
        const std::vector<std::uint8_t> file = bytes_of(e.path());
        std::vector<std::uint32_t> ours;
        int w = 0, h = 0;
        std::string why;
        ASSERT_TRUE(decode_png(file.data(), file.size(), ours, w, h, why)) << e.path() << ": " << why;
        SDL_Surface* s = IMG_Load(e.path().c_str());
        ASSERT_NE(s, nullptr) << e.path();
        ASSERT_EQ(w, s->w);
        ASSERT_EQ(h, s->h);
        std::vector<std::uint32_t> theirs(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // Files may load in different pixel formats, so SDL's pixels are brought to the decoder's
        // layout before comparing.
        SDL_ConvertPixels(w, h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, theirs.data(), w * 4);
        SDL_FreeSurface(s);
        EXPECT_TRUE(ours == theirs) << e.path();
        ++checked;
    }
    // Keeps the test from passing on a folder with few or no pictures.
    EXPECT_GT(checked, 100);
}

TEST(PngDecoder, RefusesWhatItCannotReadWhole) {
    const std::filesystem::path any = std::filesystem::path(WD_TEST_ASSETS) / "sprites" / "s_player_walk.png";
    const std::vector<std::uint8_t> good = bytes_of(any);
    ASSERT_GT(good.size(), 100u);
    auto why_refused = [](std::vector<std::uint8_t> f) {
        std::vector<std::uint32_t> px;
        int w = 0, h = 0;
        std::string why;
        // An accepted file gives an empty reason, which matches none of the expected ones.
        return decode_png(f.data(), f.size(), px, w, h, why) ? std::string() : why;
    };
    auto with = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> f = good;
        f[at] = value;
        return f;
    };
    // The header's fields sit at fixed places: 8 signature bytes, the chunk's length and name, then
    // width (16), height (20), depth (24), colour type (25) and interlacing (28).
    EXPECT_EQ(why_refused(with(0, 0)), "not a PNG");
    // The signature and header chunk take 33 bytes, so 40 ends inside the next chunk's length and
    // name.
    EXPECT_EQ(why_refused({good.begin(), good.begin() + 40}), "cut short");
    // The end chunk is 12 bytes, so this also takes the last byte of the chunk before it.
    EXPECT_EQ(why_refused({good.begin(), good.end() - 13}), "cut short") << "no end chunk";
    EXPECT_EQ(why_refused(with(24, 16)), "not 8 bits a channel of grey, RGB or RGBA");
    EXPECT_EQ(why_refused(with(25, 3)), "not 8 bits a channel of grey, RGB or RGBA") << "a palette";
    EXPECT_EQ(why_refused(with(28, 1)), "interlaced");
    // Byte 16 is the top byte of the width, making it at least 0x7F000000, over two thousand
    // million.
    EXPECT_EQ(why_refused(with(16, 0x7F)), "bad size");
    // The exclusive or with 0x55 changes the byte whatever it was.
    EXPECT_EQ(why_refused(with(good.size() / 2, static_cast<std::uint8_t>(good[good.size() / 2] ^ 0x55))),
              "damaged pixel data");
}
