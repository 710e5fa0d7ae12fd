#include "platform/soft/webp_decoder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "platform/soft/lsb_bits.h"
#include "platform/soft/prefix_code.h"
#include "platform/soft/webp_transforms.h"

namespace {
// Pictures larger than this are refused rather than allocated: ours are far smaller.
constexpr std::size_t kMaxPixels = std::size_t{1} << 25;
constexpr int kLiterals = 256, kLengthCodes = 24, kDistanceCodes = 40;
// The order the lengths of the code-length code come in.
constexpr std::array<std::uint8_t, 19> kLengthOrder{17, 18, 0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The first 120 distance codes are near places in two dimensions: columns back (negative:
// ahead) and rows up; a code past them is a plain distance plus 120.
constexpr std::int8_t kNear[120][2] = {
    {0, 1},  {1, 0},  {1, 1},  {-1, 1}, {0, 2},  {2, 0},  {1, 2},  {-1, 2}, {2, 1},  {-2, 1}, {2, 2}, {-2, 2},
    {0, 3},  {3, 0},  {1, 3},  {-1, 3}, {3, 1},  {-3, 1}, {2, 3},  {-2, 3}, {3, 2},  {-3, 2}, {0, 4}, {4, 0},
    {1, 4},  {-1, 4}, {4, 1},  {-4, 1}, {3, 3},  {-3, 3}, {2, 4},  {-2, 4}, {4, 2},  {-4, 2}, {0, 5}, {3, 4},
    {-3, 4}, {4, 3},  {-4, 3}, {5, 0},  {1, 5},  {-1, 5}, {5, 1},  {-5, 1}, {2, 5},  {-2, 5}, {5, 2}, {-5, 2},
    {4, 4},  {-4, 4}, {3, 5},  {-3, 5}, {5, 3},  {-5, 3}, {0, 6},  {6, 0},  {1, 6},  {-1, 6}, {6, 1}, {-6, 1},
    {2, 6},  {-2, 6}, {6, 2},  {-6, 2}, {4, 5},  {-4, 5}, {5, 4},  {-5, 4}, {3, 6},  {-3, 6}, {6, 3}, {-6, 3},
    {0, 7},  {7, 0},  {1, 7},  {-1, 7}, {5, 5},  {-5, 5}, {7, 1},  {-7, 1}, {4, 6},  {-4, 6}, {6, 4}, {-6, 4},
    {2, 7},  {-2, 7}, {7, 2},  {-7, 2}, {3, 7},  {-3, 7}, {7, 3},  {-7, 3}, {5, 6},  {-5, 6}, {6, 5}, {-6, 5},
    {8, 0},  {4, 7},  {-4, 7}, {7, 4},  {-7, 4}, {8, 1},  {8, 2},  {6, 6},  {-6, 6}, {8, 3},  {5, 7}, {-5, 7},
    {7, 5},  {-7, 5}, {8, 4},  {6, 7},  {-6, 7}, {7, 6},  {-7, 6}, {8, 5},  {7, 7},  {-7, 7}, {8, 6}, {8, 7}};

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Reads one prefix code over `alphabet` symbols: either one or two symbols given outright, or
// the code lengths, themselves coded with a small code of code lengths.
bool read_code(LsbBits& in, int alphabet, PrefixCode& code) {
    std::vector<std::uint8_t> lengths(static_cast<std::size_t>(alphabet), 0);
    if (in.take(1)) {
        const int n = static_cast<int>(in.take(1)) + 1;
        const int first = static_cast<int>(in.take(in.take(1) ? 8 : 1));
        if (first >= alphabet) return false;
        lengths[static_cast<std::size_t>(first)] = 1;
        if (n == 2) {
            const int second = static_cast<int>(in.take(8));
            if (second >= alphabet) return false;
            lengths[static_cast<std::size_t>(second)] = 1;
        }
    } else {
        std::array<std::uint8_t, 19> ll{};
        const int given = static_cast<int>(in.take(4)) + 4;
        for (int i = 0; i < given; ++i)
            ll[kLengthOrder[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(in.take(3));
        PrefixCode length_code;
        if (!length_code.build(ll.data(), 19)) return false;
        // The lengths may stop short of the alphabet: the count of codes read is then given.
        int codes_left = alphabet;
        if (in.take(1)) {
            const int bits = 2 + 2 * static_cast<int>(in.take(3));
            codes_left = 2 + static_cast<int>(in.take(bits));
            if (codes_left > alphabet) return false;
        }
        int previous = 8;
        for (int s = 0; s < alphabet && codes_left-- > 0;) {
            const int c = length_code.read(in);
            if (c < 16) {
                lengths[static_cast<std::size_t>(s++)] = static_cast<std::uint8_t>(c);
                if (c) previous = c;
                continue;
            }
            const int repeat = c == 16   ? 3 + static_cast<int>(in.take(2))
                               : c == 17 ? 3 + static_cast<int>(in.take(3))
                                         : 11 + static_cast<int>(in.take(7));
            if (s + repeat > alphabet) return false;
            std::fill_n(lengths.begin() + s, repeat, static_cast<std::uint8_t>(c == 16 ? previous : 0));
            s += repeat;
        }
    }
    return !in.overrun() && code.build(lengths.data(), alphabet);
}

// A length or a distance: four values outright, then ranges of growing size with extra bits.
int prefix_value(int code, LsbBits& in) {
    if (code < 4) return code + 1;
    const int extra = (code - 2) >> 1;
    return ((2 + (code & 1)) << extra) + static_cast<int>(in.take(extra)) + 1;
}

// Copies `length` pixels from `distance` back to `to`; the two may overlap, a short distance
// repeating its pixels over and over.
void copy_back(std::uint32_t* to, std::size_t distance, std::size_t length) {
    const std::uint32_t* from = to - distance;
    if (distance == 1) {
        std::fill_n(to, length, *from);
    } else if (distance >= length) {
        std::memcpy(to, from, length * sizeof *to);
    } else {
        // The run repeats every `distance` pixels: each piece copies all that stands so far
        // from `from` on, a whole number of repeats, so the pieces double.
        for (std::size_t done = 0; done < length;) {
            const std::size_t n = std::min(length - done, distance + done);
            std::memcpy(to + done, from, n * sizeof *to);
            done += n;
        }
    }
}

struct Group {
    PrefixCode green, red, blue, alpha, distance;
};

// A coded picture: a colour cache, for the picture itself (not a transform's data) a picture of
// which group of codes each block uses, the groups, then the pixels as literals, copies of
// earlier runs and cached colours.
bool read_picture(LsbBits& in, int w, int h, bool whole, std::vector<std::uint32_t>& out) {
    int cache_bits = 0;
    if (in.take(1)) {
        cache_bits = static_cast<int>(in.take(4));
        if (cache_bits < 1 || cache_bits > 11) return false;
    }
    int group_bits = 0, groups = 1, groups_across = 0;
    std::vector<std::uint32_t> group_of;
    if (whole && in.take(1)) {
        group_bits = static_cast<int>(in.take(3)) + 2;
        groups_across = blocks_across(w, group_bits);
        if (!read_picture(in, groups_across, blocks_across(h, group_bits), false, group_of)) return false;
        for (std::uint32_t& g : group_of) {
            g = (g >> 8) & 0xFFFF;
            groups = std::max(groups, static_cast<int>(g) + 1);
        }
        // Encoders number the groups from 0 with none unused; more groups than blocks would
        // only be a way to make us build tables no pixel reads.
        if (static_cast<std::size_t>(groups) > group_of.size()) return false;
    }
    const int cache_size = cache_bits ? 1 << cache_bits : 0;
    std::vector<Group> codes(static_cast<std::size_t>(groups));
    for (Group& g : codes)
        if (!read_code(in, kLiterals + kLengthCodes + cache_size, g.green) || !read_code(in, kLiterals, g.red) ||
            !read_code(in, kLiterals, g.blue) || !read_code(in, kLiterals, g.alpha) ||
            !read_code(in, kDistanceCodes, g.distance))
            return false;

    const std::size_t total = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Every pixel is written below; cleared only because a vector must be (and zeros are the
    // quickest to clear to).
    out.clear();
    out.resize(total);
    std::vector<std::uint32_t> cache(static_cast<std::size_t>(cache_size), 0);
    const int cache_shift = 32 - cache_bits;
    std::size_t cached = 0;  // the pixels before this one are in the cache
    auto fill_cache = [&](std::size_t to) {
        // A colour just put in is where it would be put again: runs of one colour are skipped
        // (the cache starts all zeros, where zero is put).
        std::uint32_t last = cached ? out[cached - 1] : 0;
        for (; cached < to; ++cached) {
            const std::uint32_t v = out[cached];
            if (v != last) cache[(0x1E35A7BDu * v) >> cache_shift] = v;
            last = v;
        }
    };
    int x = 0, y = 0;
    const Group* g = codes.data();
    const int block_mask = (1 << group_bits) - 1;
    auto group_at = [&] {
        return &codes[group_of[static_cast<std::size_t>(y >> group_bits) * static_cast<std::size_t>(groups_across) +
                               static_cast<std::size_t>(x >> group_bits)]];
    };
    for (std::size_t pos = 0; pos < total;) {
        if (group_bits && (x & block_mask) == 0) g = group_at();
        const int s = g->green.read(in);
        if (s < kLiterals) {
            const std::uint32_t r = static_cast<std::uint32_t>(g->red.read(in));
            const std::uint32_t b = static_cast<std::uint32_t>(g->blue.read(in));
            const std::uint32_t a = static_cast<std::uint32_t>(g->alpha.read(in));
            out[pos++] = a << 24 | r << 16 | static_cast<std::uint32_t>(s) << 8 | b;
            if (++x == w) x = 0, ++y;
        } else if (s < kLiterals + kLengthCodes) {
            const std::size_t length = static_cast<std::size_t>(prefix_value(s - kLiterals, in));
            const int code = prefix_value(g->distance.read(in), in);
            long distance = code - 120;
            if (code <= 120) {
                distance = kNear[code - 1][0] + static_cast<long>(kNear[code - 1][1]) * w;
                distance = std::max(distance, 1L);
            }
            if (static_cast<std::size_t>(distance) > pos || length > total - pos || in.overrun()) return false;
            copy_back(out.data() + pos, static_cast<std::size_t>(distance), length);
            pos += length;
            x += static_cast<int>(length % static_cast<std::size_t>(w));
            y += static_cast<int>(length / static_cast<std::size_t>(w));
            if (x >= w) x -= w, ++y;
            // A copy may end inside a block: the next pixel looks its group up again.
            if (group_bits && (x & block_mask) != 0) g = group_at();
        } else {
            fill_cache(pos);
            out[pos++] = cache[static_cast<std::size_t>(s - kLiterals - kLengthCodes)];
            if (++x == w) x = 0, ++y;
        }
        if (x == 0 && in.overrun()) return false;
    }
    return !in.overrun();
}
}  // namespace

bool decode_webp(const std::uint8_t* data, std::size_t size, std::vector<std::uint32_t>& argb, int& width, int& height,
                 std::string& why) {
    auto fail = [&](const char* reason) {
        why = reason;
        return false;
    };
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WEBP", 4) != 0)
        return fail("not a WebP");
    // The chunks after the header, each padded to an even size: the pixels are in "VP8L".
    const std::size_t riff_end = std::min<std::size_t>(size, std::size_t{8} + le32(data + 4));
    const std::uint8_t* body = nullptr;
    std::size_t body_size = 0;
    for (std::size_t at = 12; !body;) {
        if (riff_end < at + 8) return fail("cut short");
        const std::uint32_t len = le32(data + at + 4);
        if (len > riff_end - at - 8) return fail("cut short");
        if (std::memcmp(data + at, "VP8L", 4) == 0) {
            body = data + at + 8;
            body_size = len;
        } else if (std::memcmp(data + at, "VP8 ", 4) == 0 || std::memcmp(data + at, "ANIM", 4) == 0) {
            return fail("not a lossless still picture");
        }
        at += 8 + len + (len & 1);
    }
    if (body_size < 5 || body[0] != 0x2F) return fail("not lossless WebP");
    LsbBits in(body + 1, body_size - 1);
    const int w = static_cast<int>(in.take(14)) + 1, h = static_cast<int>(in.take(14)) + 1;
    in.take(1);  // whether alpha is used: a hint, the pixels carry their alpha either way
    if (in.take(3) != 0) return fail("unknown version");
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxPixels) return fail("bad size");

    // The transforms, each at most once, in the order they were made; the coded picture is as
    // wide as the last of them leaves it (an indexed picture packs several pixels into one).
    std::vector<WebpTransform> transforms;
    int coded_width = w;
    bool seen[4] = {};
    while (in.take(1)) {
        WebpTransform t;
        t.kind = static_cast<WebpTransform::Kind>(in.take(2));
        if (seen[t.kind]) return fail("damaged transforms");
        seen[t.kind] = true;
        t.width = coded_width;
        bool ok = true;
        if (t.kind == WebpTransform::predictor || t.kind == WebpTransform::colour) {
            t.bits = static_cast<int>(in.take(3)) + 2;
            ok = read_picture(in, blocks_across(coded_width, t.bits), blocks_across(h, t.bits), false, t.data);
        } else if (t.kind == WebpTransform::colour_indexing) {
            const int colours = static_cast<int>(in.take(8)) + 1;
            t.bits = colours > 16 ? 0 : colours > 4 ? 1 : colours > 2 ? 2 : 3;
            ok = read_picture(in, colours, 1, false, t.data);
            // The table is sent as differences from the entry before; indices past it are
            // transparent black.
            for (std::size_t i = 1; ok && i < t.data.size(); ++i) {
                const std::uint32_t a = t.data[i - 1], b = t.data[i];
                t.data[i] = (((a & 0xFF00FF00u) + (b & 0xFF00FF00u)) & 0xFF00FF00u) |
                            (((a & 0x00FF00FFu) + (b & 0x00FF00FFu)) & 0x00FF00FFu);
            }
            t.data.resize(256, 0);
            coded_width = blocks_across(coded_width, t.bits);
        }
        if (!ok) return fail("damaged transforms");
        transforms.push_back(std::move(t));
    }
    std::vector<std::uint32_t> px;
    if (!read_picture(in, coded_width, h, true, px)) return fail("damaged pixel data");
    for (auto t = transforms.rbegin(); t != transforms.rend(); ++t) undo_transform(*t, h, px);
    argb = std::move(px);
    width = w;
    height = h;
    return true;
}

bool load_webp(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height, std::string& why) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        why = "cannot open it";
        return false;
    }
    std::vector<std::uint8_t> file;
    std::uint8_t buf[1 << 16];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) file.insert(file.end(), buf, buf + n);
    const bool read = !std::ferror(f);
    std::fclose(f);
    if (!read) {
        why = "cannot read it";
        return false;
    }
    return decode_webp(file.data(), file.size(), argb, width, height, why);
}
