/*
 * Turns a PNG held in memory into ARGB pixels. The chunk walk checks the header and joins the IDAT
 * bodies, inflate_zlib expands them, unfilter restores the rows in place, and a last loop widens
 * each pixel to 32 bits. The header has to come before the pixel data because the expected size is
 * worked out from it. The caller's pixels and sizes are touched only once nothing can be refused
 * any more; a refusal sets just `why`.
 */
#include "platform/soft/png_decoder.h"

#include <cstdlib>
#include <cstring>

#include "platform/soft/inflate.h"

namespace {
constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// Larger than any art we make; it keeps a damaged header from asking for a vast picture.
constexpr std::uint32_t kMaxSide = 1 << 14;

std::uint32_t be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Palette pictures (type 3) land in the default, and the 0 makes the header check refuse them.
int channels_of(int colour_type) {
    switch (colour_type) {
        case 0: return 1;  // grey
        case 2: return 3;  // RGB
        case 4: return 2;  // grey and alpha
        case 6: return 4;  // RGBA
        default: return 0;
    }
}

// Predicts a byte from left, up and corner: whichever is nearest a + b - c. For 10, 20 and 12 the
// estimate is 18, so 20 wins. Ties go to left, then up; the encoder used the same order, and
// another would spoil the picture.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes each row's filter in place; `bpp` bytes a pixel, `stride` bytes a row (its filter byte
// not counted).
bool unfilter(std::uint8_t* data, int height, std::size_t stride, int bpp) {
    // Rows go top down because each needs the one above already restored. Above the first row,
    // everything counts as zero.
    const std::uint8_t* prev = nullptr;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* f = data + static_cast<std::size_t>(y) * (stride + 1);
        std::uint8_t* row = f + 1;
        const std::size_t b = static_cast<std::size_t>(bpp);
        switch (*f) {
            case 0: break;
            case 1:
                // The first pixel has no left neighbour and stays as it is. Sums wrap at 256: 200
                // + 100 gives 44.
                for (std::size_t i = b; i < stride; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - b]);
                break;
            case 2:
                if (prev)
                    for (std::size_t i = 0; i < stride; ++i) row[i] = static_cast<std::uint8_t>(row[i] + prev[i]);
                break;
            case 3:
                for (std::size_t i = 0; i < stride; ++i) {
                    const int left = i >= b ? row[i - b] : 0, up = prev ? prev[i] : 0;
                    // The sum is an int, so it keeps its ninth bit until halved: 200 and 101 give
                    // 150.
                    row[i] = static_cast<std::uint8_t>(row[i] + ((left + up) >> 1));
                }
                break;
            case 4:
                for (std::size_t i = 0; i < stride; ++i) {
                    const int left = i >= b ? row[i - b] : 0, up = prev ? prev[i] : 0;
                    const int corner = prev && i >= b ? prev[i - b] : 0;
                    row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, up, corner));
                }
                break;
            default: return false;
        }
        prev = row;
    }
    return true;
}
}  // namespace

bool decode_png(const std::uint8_t* data, std::size_t size, std::vector<std::uint32_t>& argb, int& width,
                int& height, std::string& why) {
    auto fail = [&](const char* reason) {
        why = reason;
        return false;
    };
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return fail("not a PNG");
    std::size_t at = 8;
    std::uint32_t w = 0, h = 0;
    int channels = 0;
    bool header = false, ended = false;
    std::vector<std::uint8_t> packed;  // the IDAT chunks, one after another
    while (!ended) {
        // Length, type and checksum take 4 bytes each, so the smallest chunk is 12. `at` never
        // passes `size`, which keeps this subtraction from wrapping.
        if (size - at < 12) return fail("cut short");
        const std::uint32_t len = be32(data + at);
        const std::uint8_t* type = data + at + 4;
        const std::uint8_t* body = data + at + 8;
        // Subtracting from what is left, rather than adding to `at`, keeps a huge length from
        // overflowing the test.
        if (len > size - at - 12) return fail("cut short");
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (len != 13 || header) return fail("bad header");
            w = be32(body);
            h = be32(body + 4);
            channels = channels_of(body[9]);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return fail("bad size");
            if (body[8] != 8 || channels == 0) return fail("not 8 bits a channel of grey, RGB or RGBA");
            if (body[10] != 0 || body[11] != 0) return fail("unknown compression or filter");
            if (body[12] != 0) return fail("interlaced");
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!header) return fail("pixels before the header");
            // Chunk borders may fall anywhere in the compressed stream, so it is joined before
            // inflating.
            packed.insert(packed.end(), body, body + len);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // A chunk a reader must understand (its first letter upper case), which we do not.
            return fail("a critical chunk we do not read");
        }
        // Optional chunks reach this step unread and are skipped.
        at += 12 + len;
    }
    if (!header || packed.empty()) return fail("no pixels");
    const std::size_t stride = static_cast<std::size_t>(w) * static_cast<std::size_t>(channels);
    // Each row has a filter byte in front: 3 by 2 pixels of RGB make (9 + 1) * 2 = 20 bytes. With
    // both sides capped at 16384 this stays near 1 GiB, which a 32-bit size still holds.
    const std::size_t raw_size = (stride + 1) * h;
    std::vector<std::uint8_t> raw;
    // The exact size is required because the steps below index every row without further checks.
    if (!inflate_zlib(packed.data(), packed.size(), raw, raw_size, raw_size) || raw.size() != raw_size)
        return fail("damaged pixel data");
    if (!unfilter(raw.data(), static_cast<int>(h), stride, channels)) return fail("unknown row filter");
    argb.resize(static_cast<std::size_t>(w) * h);
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint8_t* p = raw.data() + y * (stride + 1) + 1;
        std::uint32_t* o = argb.data() + static_cast<std::size_t>(y) * w;
        for (std::uint32_t x = 0; x < w; ++x, p += channels) {
            std::uint32_t r, g, b, a;
            switch (channels) {
                case 1: r = g = b = p[0], a = 255; break;
                case 2: r = g = b = p[0], a = p[1]; break;
                case 3: r = p[0], g = p[1], b = p[2], a = 255; break;
                default: r = p[0], g = p[1], b = p[2], a = p[3]; break;
            }
            o[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
