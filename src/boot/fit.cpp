#include "boot/fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

double fit_scale(double lo, double hi, double anchor, double min, double max) {
    double s = 1;
    if (hi > max && hi > anchor) s = std::min(s, (max - anchor) / (hi - anchor));
    if (lo < min && lo < anchor) s = std::min(s, (anchor - min) / (anchor - lo));
    return std::max(s, 0.0);
}

double parting_scale(std::span<const double> centres, std::span<const double> halves, double min, double max,
                     double gap) {
    const std::size_t n = std::min(centres.size(), halves.size());
    if (n == 0) return 1;
    double s = 1;
    // Each limit is a room the boxes' halves must share: the edge's alone, a neighbour's together.
    auto limit = [&s](double room, double halves_sum) {
        if (halves_sum > 0) s = std::min(s, room / halves_sum);
    };
    limit(centres[0] - min, halves[0]);
    limit(max - centres[n - 1], halves[n - 1]);
    for (std::size_t i = 1; i < n; ++i) limit(centres[i] - centres[i - 1] - gap, halves[i] + halves[i - 1]);
    return std::max(s, 0.0);
}

double clearing_scale(const engine::Box& a, const engine::Box& b) {
    // Apart along either axis is apart: the pair needs only the easier of the two.
    auto along = [](double a_lo, double a_hi, double b_lo, double b_hi) {
        const double halves = (a_hi - a_lo + b_hi - b_lo) / 2;
        const double distance = std::abs((a_lo + a_hi) - (b_lo + b_hi)) / 2;
        return halves > 0 ? distance / halves : 1;
    };
    return std::clamp(std::max(along(a.left, a.right, b.left, b.right), along(a.top, a.bottom, b.top, b.bottom)), 0.0,
                      1.0);
}
