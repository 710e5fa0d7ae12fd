#include "platform/frame_pacer.h"

#include <cmath>

int FramePacer::due(double now) {
    if (!next_) next_ = now;
    if (now + early_ < *next_) return 0;
    int n = static_cast<int>(std::floor((now + early_ - *next_) / frame_)) + 1;
    // The frames beyond the catch-up are let go: their time is skipped over.
    if (n > max_catch_up_ + 1) {
        *next_ += (n - max_catch_up_ - 1) * frame_;
        n = max_catch_up_ + 1;
    }
    *next_ += n * frame_;
    return n;
}
