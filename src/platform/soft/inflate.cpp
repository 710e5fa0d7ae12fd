#include "platform/soft/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Codes up to this many bits are looked up in one step; longer ones, which are rare, are walked.
constexpr int kFastBits = 10;
constexpr int kMaxBits = 15;

constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                  33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                  6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code lengths of the code-length code come in.
constexpr std::array<std::uint8_t, 19> kLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Bits come least significant first; past the end the stream reads zeros and is marked overrun.
class Bits {
public:
    Bits(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}
    void fill() {
        while (count_ <= 56) {
            std::uint64_t byte = 0;
            if (p_ < end_)
                byte = *p_++;
            else
                ++past_;
            acc_ |= byte << count_;
            count_ += 8;
        }
    }
    std::uint32_t peek(int n) {
        if (count_ < n) fill();
        return static_cast<std::uint32_t>(acc_ & ((std::uint64_t{1} << n) - 1));
    }
    void drop(int n) {
        acc_ >>= n;
        count_ -= n;
    }
    std::uint32_t take(int n) {
        const std::uint32_t v = peek(n);
        drop(n);
        return v;
    }
    // Skips to the next byte boundary.
    void align() { drop(count_ % 8); }
    // Whether more was read than there is (the zero bytes read past the end, less those unread).
    bool overrun() const { return past_ * 8 > count_; }
    // Where the next whole byte is read from, once aligned; moving it drops the bits held.
    const std::uint8_t* byte_pos() const { return p_ - (count_ / 8 - past_); }
    void seek(const std::uint8_t* p) {
        p_ = p;
        acc_ = 0;
        count_ = 0;
        past_ = 0;
    }
    const std::uint8_t* end() const { return end_; }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::uint64_t acc_ = 0;
    int count_ = 0;
    int past_ = 0;
};

// A canonical Huffman code: a table of the short codes by their first kFastBits bits, and the
// counts and symbols by length for the long ones.
class Code {
public:
    bool build(const std::uint8_t* lengths, int n) {
        counts_.fill(0);
        for (int i = 0; i < n; ++i) ++counts_[lengths[i]];
        counts_[0] = 0;
        int left = 1;  // codes not yet used, a complete or under-full code is fine
        for (int len = 1; len <= kMaxBits; ++len) {
            left = left * 2 - counts_[len];
            if (left < 0) return false;
        }
        std::array<int, kMaxBits + 2> offs{};
        for (int len = 1; len <= kMaxBits; ++len) offs[len + 1] = offs[len] + counts_[len];
        for (int i = 0; i < n; ++i)
            if (lengths[i]) symbols_[offs[lengths[i]]++] = static_cast<std::uint16_t>(i);
        fast_.fill(0);
        int code = 0, k = 0;
        for (int len = 1; len <= kFastBits; ++len) {
            for (int j = 0; j < counts_[len]; ++j, ++code, ++k) {
                // The stream holds codes most significant bit first: the table is indexed reversed.
                int rev = 0;
                for (int b = 0; b < len; ++b) rev |= ((code >> b) & 1) << (len - 1 - b);
                for (int f = rev; f < (1 << kFastBits); f += 1 << len)
                    fast_[static_cast<std::size_t>(f)] = static_cast<std::uint16_t>(symbols_[k] << 4 | len);
            }
            code <<= 1;
        }
        return true;
    }
    // The next symbol, or -1 for a code that is not there.
    int decode(Bits& in) const {
        const std::uint16_t e = fast_[in.peek(kFastBits)];
        if (e) {
            in.drop(e & 15);
            return e >> 4;
        }
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxBits; ++len) {
            code |= static_cast<int>(in.take(1));
            const int count = counts_[len];
            if (code - first < count) return symbols_[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<std::uint16_t, 1 << kFastBits> fast_{};
    std::array<int, kMaxBits + 1> counts_{};
    std::array<std::uint16_t, 320> symbols_{};
};

bool fixed_codes(Code& lit, Code& dist) {
    std::array<std::uint8_t, 288> l{};
    for (int i = 0; i < 288; ++i) l[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> d{};
    d.fill(5);
    return lit.build(l.data(), 288) && dist.build(d.data(), 30);
}

bool dynamic_codes(Bits& in, Code& lit, Code& dist) {
    const int nlit = static_cast<int>(in.take(5)) + 257, ndist = static_cast<int>(in.take(5)) + 1;
    const int nlen = static_cast<int>(in.take(4)) + 4;
    if (nlit > 286 || ndist > 30) return false;
    std::array<std::uint8_t, 19> ll{};
    for (int i = 0; i < nlen; ++i) ll[kLengthOrder[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(in.take(3));
    Code lengths;
    if (!lengths.build(ll.data(), 19)) return false;
    std::array<std::uint8_t, 320> both{};
    for (int i = 0; i < nlit + ndist;) {
        const int s = lengths.decode(in);
        if (s < 0) return false;
        if (s < 16) {
            both[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(s);
            continue;
        }
        std::uint8_t value = 0;
        int repeat = 0;
        if (s == 16) {
            if (i == 0) return false;
            value = both[static_cast<std::size_t>(i - 1)];
            repeat = 3 + static_cast<int>(in.take(2));
        } else if (s == 17) {
            repeat = 3 + static_cast<int>(in.take(3));
        } else {
            repeat = 11 + static_cast<int>(in.take(7));
        }
        if (i + repeat > nlit + ndist) return false;
        while (repeat--) both[static_cast<std::size_t>(i++)] = value;
    }
    if (both[256] == 0) return false;  // a block must be able to end
    return lit.build(both.data(), nlit) && dist.build(both.data() + nlit, ndist);
}

// The longest a single code writes.
constexpr std::size_t kLongestCopy = 258;

// Makes room in `out` for n more bytes after pos, doubling it, but never past `end`.
void make_room(std::vector<std::uint8_t>& out, std::size_t pos, std::size_t n, std::size_t end) {
    if (out.size() - pos >= n) return;
    out.resize(std::min(end, std::max(out.size() * 2, pos + n)));
}

// Decodes one block's codes into out[pos, limit), moving pos on.
bool codes_block(Bits& in, const Code& lit, const Code& dist, std::vector<std::uint8_t>& buffer, std::size_t& pos,
                 std::size_t limit) {
    std::uint8_t* out = buffer.data();
    for (;;) {
        if (buffer.size() - pos < kLongestCopy && buffer.size() < limit) {
            make_room(buffer, pos, kLongestCopy, limit);
            out = buffer.data();
        }
        int s = lit.decode(in);
        if (s < 0 || in.overrun()) return false;
        if (s < 256) {
            if (pos >= buffer.size()) return false;
            out[pos++] = static_cast<std::uint8_t>(s);
            continue;
        }
        if (s == 256) return true;
        s -= 257;
        if (s >= 29) return false;
        const std::size_t len = kLengthBase[static_cast<std::size_t>(s)] + in.take(kLengthExtra[static_cast<std::size_t>(s)]);
        const int d = dist.decode(in);
        if (d < 0 || d >= 30) return false;
        const std::size_t back = kDistBase[static_cast<std::size_t>(d)] + in.take(kDistExtra[static_cast<std::size_t>(d)]);
        if (back > pos || len > buffer.size() - pos) return false;
        std::uint8_t* o = out + pos;
        const std::uint8_t* src = o - back;
        if (back >= len) {
            std::memcpy(o, src, len);
        } else {
            // The copy overlaps what it writes (a run of one byte repeated, say): byte by byte.
            for (std::size_t i = 0; i < len; ++i) o[i] = src[i];
        }
        pos += len;
    }
}

std::uint32_t adler32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t a = 1, b = 0;
    while (n) {
        // 5552 bytes is the most that can be summed before the 32-bit sums must be reduced.
        const std::size_t chunk = n < 5552 ? n : 5552;
        for (std::size_t i = 0; i < chunk; ++i) {
            a += p[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
        p += chunk;
        n -= chunk;
    }
    return b << 16 | a;
}
}  // namespace

bool inflate_zlib(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& out, std::size_t expected,
                  std::size_t limit) {
    if (size < 6) return false;
    const unsigned cmf = data[0], flg = data[1];
    if ((cmf & 15) != 8 || (cmf >> 4) > 7 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20)) return false;
    const std::size_t start = out.size();
    // Written in place up to the limit, then cut to what came; `expected` is how much room to
    // make at first.
    out.resize(start + (expected < limit ? expected : limit));
    std::size_t pos = start;
    const std::size_t end = start + limit;
    Bits in(data + 2, size - 6);
    bool last = false;
    while (!last) {
        last = in.take(1) != 0;
        const std::uint32_t type = in.take(2);
        if (type == 0) {
            in.align();
            const std::uint8_t* p = in.byte_pos();
            if (in.end() - p < 4) return false;
            const std::size_t len = p[0] | p[1] << 8;
            if ((len ^ (p[2] | p[3] << 8)) != 0xFFFF) return false;
            p += 4;
            if (static_cast<std::size_t>(in.end() - p) < len || len > end - pos) return false;
            make_room(out, pos, len, end);
            std::memcpy(out.data() + pos, p, len);
            pos += len;
            in.seek(p + len);
        } else if (type == 1 || type == 2) {
            Code lit, dist;
            if (!(type == 1 ? fixed_codes(lit, dist) : dynamic_codes(in, lit, dist))) return false;
            if (!codes_block(in, lit, dist, out, pos, end)) return false;
        } else {
            return false;
        }
        if (in.overrun()) return false;
    }
    out.resize(pos);
    const std::uint8_t* s = data + size - 4;
    const std::uint32_t sum = static_cast<std::uint32_t>(s[0]) << 24 | s[1] << 16 | s[2] << 8 | s[3];
    return sum == adler32(out.data() + start, out.size() - start);
}
