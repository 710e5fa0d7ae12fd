#include "boot/tap.h"

#include <cmath>

#include "engine/input.h"

namespace {
constexpr double kTapReach = 32;  // half a cell: a tap this close to its centre is on it
}  // namespace

bool tapped_at(const engine::Input& in, double x, double y, double scale) {
    const double reach = kTapReach * scale;
    return in.released() && std::abs(in.x() - x) < reach && std::abs(in.y() - y) < reach;
}
