/*
 * Turns code lengths into a look-up table, and walks bit by bit the codes too long for it. Both
 * ways rely on the same canonical order, kept in counts_ and symbols_. A refused build may already
 * have changed counts_, so read only after one that succeeded.
 */
#include "platform/soft/prefix_code.h"

#include <algorithm>

bool PrefixCode::build(const std::uint8_t* lengths, int n) {
    std::fill(std::begin(counts_), std::end(counts_), 0);
    int used = 0, last = 0, longest = 0;
    for (int i = 0; i < n; ++i) {
        if (lengths[i] > kMaxBits) return false;
        if (lengths[i] == 0) continue;
        ++counts_[lengths[i]];
        ++used;
        last = i;
        longest = std::max<int>(longest, lengths[i]);
    }
    if (used == 0) return false;
    if (used == 1) {
        root_bits_ = 0;
        // Length 0 in the entry makes read() consume nothing.
        table_.assign(1, static_cast<std::uint32_t>(last) << 5);
        return true;
    }
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
        // `left` is the number of codes still free at this length. Lengths 1, 2, 2 give 1, then 0:
        // exactly full.
        left = left * 2 - counts_[len];
        if (left < 0) return false;
    }
    if (left != 0) return false;

    int offs[kMaxBits + 2] = {};
    // Lengths 2, 1, 2 start length 1 at place 0 and length 2 at 1, so symbols_ becomes 1, 0, 2.
    for (int len = 1; len <= kMaxBits; ++len) offs[len + 1] = offs[len] + counts_[len];
    symbols_.assign(static_cast<std::size_t>(used), 0);
    for (int i = 0; i < n; ++i)
        if (lengths[i]) symbols_[static_cast<std::size_t>(offs[lengths[i]]++)] = static_cast<std::uint16_t>(i);

    root_bits_ = std::min(longest, kRootBits);
    const std::size_t size = std::size_t{1} << root_bits_;
    table_.assign(size, kLong);
    int code = 0, k = 0;
    for (int len = 1; len <= root_bits_; ++len) {
        for (int j = 0; j < counts_[len]; ++j, ++code, ++k) {
            // Codes arrive most significant bit first, the reader hands bits over least
            // significant first: the table is indexed by the code reversed.
            std::size_t rev = 0;
            for (int b = 0; b < len; ++b) rev |= static_cast<std::size_t>((code >> b) & 1) << (len - 1 - b);
            const std::uint32_t e = static_cast<std::uint32_t>(symbols_[static_cast<std::size_t>(k)]) << 5 |
                                    static_cast<std::uint32_t>(len);
            // The bits above a short code can be anything, so it fills every matching slot: in a
            // 3-bit table, code 10 takes slots 1 and 5.
            for (std::size_t f = rev; f < size; f += std::size_t{1} << len) table_[f] = e;
        }
        code <<= 1;
    }
    return true;
}

// Starts again from the code's first bit, since read() has only peeked. `first` is the lowest code
// of the current length and `index` its place in symbols_.
int PrefixCode::read_long(LsbBits& in) const {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
        code |= static_cast<int>(in.take(1));
        const int count = counts_[len];
        if (code - first < count) return symbols_[static_cast<std::size_t>(index + code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return 0;  // not reached for a complete code
}
