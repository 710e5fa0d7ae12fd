#pragma once
#include <optional>

// After a stall the front ends catch up at most this many frames, then let the rest go.
inline constexpr int kMaxCatchUp = 4;

// The game's fixed frame rate on a front end's clock. Asked at a moment, it says how many frames
// are due: every frame whose time has come, the last of them to be drawn and the others run
// undrawn; after a stall (a slow machine, a debugger, a hidden page) at most a few are caught up
// and the rest let go, so the game never spirals behind the clock. Times are seconds on any
// clock that only goes forward.
class FramePacer {
public:
    // A frame is due `early` seconds before its time, so that making it does not make it late.
    FramePacer(double frame_seconds, int max_catch_up, double early)
        : frame_(frame_seconds), max_catch_up_(max_catch_up), early_(early) {}

    // The frames due at `now`, 0 when the coming one is not; each is counted as run.
    int due(double now);
    // The time the coming frame is due at, or none before the first ask or after a pause.
    std::optional<double> next() const { return next_; }
    // From now on the first frame is due at `at` (none: at the next ask).
    void restart(std::optional<double> at = std::nullopt) { next_ = at; }

private:
    double frame_;
    int max_catch_up_;
    double early_;
    std::optional<double> next_;
};
