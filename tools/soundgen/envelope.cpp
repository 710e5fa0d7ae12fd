#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Envelope::Envelope(const EnvelopeShape& shape, double gate) : shape_(shape), gate_(std::max(gate, 0.0)) {
    shape_.attack = std::max(shape_.attack, kMinAttack);
    shape_.release = std::max(shape_.release, kMinRelease);
}

double Envelope::held(double t) const {
    if (t < shape_.attack) return t / shape_.attack;
    if (shape_.decay <= 0.0) return 1.0;
    return shape_.sustain + (1.0 - shape_.sustain) * std::exp(-(t - shape_.attack) / shape_.decay);
}

double Envelope::at(double t) const {
    if (t <= 0.0 || t >= length()) return 0.0;
    if (t < gate_) return held(t);
    // Quadratic release lands on zero with zero slope, which keeps the tail free of a kink.
    double x = 1.0 - (t - gate_) / shape_.release;
    return held(gate_) * x * x;
}

}  // namespace soundgen
