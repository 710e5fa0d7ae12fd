#pragma once
#include <span>

#include "engine/box.h"

// How the screens keep what they place inside a view narrower or shorter than the one they were
// laid out for: each scale is 1 wherever the placement already fits, so a view that holds it is
// untouched.

// The largest scale, at most 1, about `anchor` at which the span [lo, hi] stays within
// [min, max].
double fit_scale(double lo, double hi, double anchor, double min, double max);

// The largest scale, at most 1, at which boxes centred at `centres` (left to right) with half
// widths `halves`, each shrunk about its own centre, stand `gap` apart from each other and
// within [min, max].
double parting_scale(std::span<const double> centres, std::span<const double> halves, double min, double max,
                     double gap);

// The largest scale, at most 1, at which two boxes, each shrunk about its own centre, no longer
// overlap.
double clearing_scale(const engine::Box& a, const engine::Box& b);
