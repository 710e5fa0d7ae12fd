#pragma once

#include <vector>

namespace artgen {

// A wavy line y(x) made of sines that each fit a whole number of times into `period`, so
// the line joins itself seamlessly where a horizontally repeating tile wraps.
class Wave {
public:
    struct Term {
        double amplitude;
        int cycles;  // per period
        double phase;
    };

    Wave(double base, double period, std::vector<Term> terms)
        : base_(base), period_(period), terms_(std::move(terms)) {}

    double at(double x) const;
    double period() const { return period_; }

private:
    double base_;
    double period_;
    std::vector<Term> terms_;
};

}  // namespace artgen
