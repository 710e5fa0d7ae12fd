#pragma once
#include <cstdint>
#include <vector>

#include "platform/soft/lsb_bits.h"

// A canonical prefix (Huffman) code as lossless WebP stores it: codes are given by their lengths,
// assigned shortest first and, within a length, in symbol order, and sent most significant bit
// first. Codes of up to kRootBits bits are found in one table look-up; the rare longer ones are
// walked a bit at a time. A code of a single symbol takes no bits at all.
class PrefixCode {
public:
    // False for lengths that make no code: no symbol, a length over 15, or lengths that over- or
    // under-fill the code space (with the one exception of a single symbol).
    bool build(const std::uint8_t* lengths, int n);

    int read(LsbBits& in) const {
        const std::uint32_t e = table_[in.peek(root_bits_)];
        if (e & kLong) return read_long(in);
        in.drop(static_cast<int>(e & 0xF));
        return static_cast<int>(e >> 5);
    }

private:
    static constexpr int kRootBits = 10;
    static constexpr int kMaxBits = 15;
    // A table entry is symbol << 5 | length, or kLong where the code is longer than the table.
    static constexpr std::uint32_t kLong = 0x10;

    int read_long(LsbBits& in) const;

    int root_bits_ = 0;
    std::vector<std::uint32_t> table_{0};
    std::uint16_t counts_[kMaxBits + 1] = {};
    std::vector<std::uint16_t> symbols_;  // by length, then by symbol
};
