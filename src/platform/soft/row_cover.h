#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// The parts of one output row that something opaque already covers, as sorted, separate
// intervals: what lies under them need not be drawn.
class RowCover {
public:
    void clear() { spans_.clear(); }
    bool empty() const { return spans_.empty(); }
    // Adds [x0, x1).
    void add(int x0, int x1);
    // Calls f(a, b) for each uncovered piece [a, b) of [x0, x1), left to right. Asked left to
    // right along a row, `at` (0 at the row's start) saves searching from the left every time.
    template <class F>
    void gaps(int x0, int x1, F&& f, std::size_t& at) const {
        if (at > 0 && spans_[at - 1].x1 > x0) at = 0;  // asked out of order: start again
        for (; at < spans_.size() && spans_[at].x1 <= x0; ++at) {
        }
        for (std::size_t i = at; i < spans_.size() && x0 < x1; ++i) {
            const Span& s = spans_[i];
            if (s.x0 >= x1) break;
            if (s.x0 > x0) f(x0, s.x0);
            x0 = std::max(x0, s.x1);
        }
        if (x0 < x1) f(x0, x1);
    }
    template <class F>
    void gaps(int x0, int x1, F&& f) const {
        std::size_t at = 0;
        gaps(x0, x1, f, at);
    }

private:
    struct Span {
        int x0, x1;
    };
    std::vector<Span> spans_;
};
