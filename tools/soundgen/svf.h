#pragma once

namespace soundgen {

enum class FilterMode { None, Lowpass, Highpass, Bandpass };

// Trapezoidal state-variable filter: stays stable while the cutoff sweeps every sample.
// The band-pass output is scaled to unity gain at the centre so resonance narrows without boosting.
class Svf {
public:
    Svf(FilterMode mode, double resonance);

    double process(double input, double cutoff);

private:
    FilterMode mode_;
    double k_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace soundgen
