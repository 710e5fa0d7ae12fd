#pragma once

namespace soundgen {

struct EnvelopeShape {
    double attack = 0.005;  // seconds to rise to full level
    double decay = 0.0;     // time constant of the fall towards sustain; 0 holds full level
    double sustain = 0.0;   // level the decay settles at
    double release = 0.05;  // seconds to fall silent after the gate closes
};

// Amplitude over a voice's life. Attack and release have floors so no voice can start or stop
// with a click, whatever a recipe asks for.
class Envelope {
public:
    static constexpr double kMinAttack = 0.0005;
    static constexpr double kMinRelease = 0.002;

    Envelope(const EnvelopeShape& shape, double gate);

    double at(double t) const;
    double length() const { return gate_ + shape_.release; }

private:
    double held(double t) const;

    EnvelopeShape shape_;
    double gate_;
};

}  // namespace soundgen
