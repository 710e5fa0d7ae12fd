#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads a stream of bits least significant first, up to 24 at a time. Past the end it reads
// zeros and marks itself overrun, so a decoder checks once at a safe point instead of at every
// read, and a damaged stream can never make it read outside its bytes.
class LsbBits {
public:
    LsbBits(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}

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
    // Whether more was read than there is: the zero bytes read past the end, less those unread.
    bool overrun() const { return past_ * 8 > count_; }

private:
    void fill() {
        // Eight bytes at a time while they last (the stream is little-endian, as are the
        // machines we build for), then one at a time, then zeros.
        if (end_ - p_ >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p_, 8);
            acc_ |= word << count_;
            p_ += (63 - count_) >> 3;
            count_ |= 56;
            return;
        }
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

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::uint64_t acc_ = 0;
    int count_ = 0;
    int past_ = 0;
};
