#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the benchmarks read of a window session: when the first frame was shown, and for every
// frame its CPU time and the time since the frame before, written out at the end with the
// process's CPU total and peak memory.
class FrameStats {
public:
    void reserve(std::size_t frames) { frames_.reserve(frames); }
    // Call around one frame's work (stepping and presenting).
    void begin_frame();
    void end_frame();
    bool write(const std::string& path) const;

private:
    struct Frame {
        std::int64_t cpu_ns, interval_ns;
    };
    std::vector<Frame> frames_;
    std::int64_t cpu_start_ = 0, last_end_ = 0, first_shown_unix_ns_ = 0;
};
