/*
 * Parses breakpoint text into points and reads off the value at any position along them. Parsing
 * gives every point a position and rejects any order that runs backwards, so evaluation can walk
 * the list from the left without checking it again.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "number.h"

namespace soundgen {

Curve Curve::constant(double value) {
    Curve curve;
    curve.points_.push_back({0.0, value});
    return curve;
}

Curve Curve::parse(std::string_view text, Interp interp) {
    const double unplaced = std::numeric_limits<double>::quiet_NaN();
    Curve curve;
    curve.interp_ = interp;
    std::size_t begin = 0;
    // The <= lets an empty last part through, so empty text or a trailing '>' still reaches
    // parseNumber instead of being dropped.
    while (begin <= text.size()) {
        std::size_t end = std::min(text.find('>', begin), text.size());
        std::string_view part = text.substr(begin, end - begin);
        std::size_t at = part.find('@');
        Point point{unplaced, parseNumber(part.substr(0, at))};
        if (at != std::string_view::npos) {
            point.u = parseNumber(part.substr(at + 1));
            if (point.u < 0.0 || point.u > 1.0) {
                throw std::invalid_argument("curve point outside 0..1 in '" + std::string(text) + "'");
            }
        }
        if (interp == Interp::Geometric && point.value <= 0.0) {
            throw std::invalid_argument("pitch and cutoff curves need positive values: '" + std::string(text) + "'");
        }
        curve.points_.push_back(point);
        begin = end + 1;
    }

    auto& pts = curve.points_;
    if (std::isnan(pts.front().u)) pts.front().u = 0.0;
    if (std::isnan(pts.back().u)) pts.back().u = 1.0;
    // Unplaced points share the gap between their placed neighbours evenly.
    for (std::size_t i = 1; i < pts.size(); ++i) {
        if (!std::isnan(pts[i].u)) continue;
        std::size_t next = i;
        while (std::isnan(pts[next].u)) ++next;
        double step = (pts[next].u - pts[i - 1].u) / static_cast<double>(next - i + 1);
        for (std::size_t k = i; k < next; ++k) pts[k].u = pts[k - 1].u + step;
    }
    for (std::size_t i = 1; i < pts.size(); ++i) {
        // Equal positions pass, which lets a curve jump at one spot.
        if (pts[i].u < pts[i - 1].u) {
            throw std::invalid_argument("curve points out of order in '" + std::string(text) + "'");
        }
    }
    return curve;
}

double Curve::at(double u) const {
    if (u <= points_.front().u) return points_.front().value;
    if (u >= points_.back().u) return points_.back().value;
    std::size_t i = 1;
    while (points_[i].u < u) ++i;
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    double span = b.u - a.u;
    double x = span > 0.0 ? (u - a.u) / span : 1.0;
    // Halfway through 220>880 this gives 220 * 4^0.5 = 440, where the linear form gives 550.
    // parse() admits only positive values here, so the ratio is defined.
    if (interp_ == Interp::Geometric) return a.value * std::pow(b.value / a.value, x);
    return a.value + (b.value - a.value) * x;
}

}  // namespace soundgen
