#pragma once
#include <cstdint>
#include <vector>

// Scales a 32-bit picture to another size with bilinear filtering, in fixed point: the one
// scaler that both the window and the headless screenshots go through, so they match to the
// byte. Channels are filtered independently, whatever their order.
class Upscaler {
public:
    void scale(const std::uint32_t* src, int sw, int sh, int src_pitch, std::uint32_t* dst, int dw, int dh,
               int dst_pitch);

private:
    void prepare(int sw, int sh, int dw, int dh);
    void scale_row(const std::uint32_t* src, std::uint32_t* out) const;

    int sw_ = 0, sh_ = 0, dw_ = 0, dh_ = 0;
    std::vector<int> x0_;               // left source column of each output column
    std::vector<std::uint32_t> xw_;     // weight of the right column, 0..256
    std::vector<std::uint16_t> xw16_;   // the same, once per channel
    std::vector<int> y0_;
    std::vector<std::uint32_t> yw_;
    std::vector<std::uint32_t> rows_;   // two horizontally scaled source rows
};
