/*
 * Turns a dry signal into the sound of a room. Each sample feeds the combs in parallel, and the
 * sum of their delayed outputs passes through the all-passes in series. The delay lines and filter
 * states live in the object, so a second call to wet carries on from the ringing of the first.
 */
#include "reverb.h"

#include <array>
#include <cstddef>

namespace soundgen {

namespace {

// Mutually prime lengths (samples at 44.1 kHz) so the combs' echoes never stack into a flutter.
constexpr std::array<std::size_t, 6> kCombLengths{1103, 1201, 1301, 1409, 1511, 1601};
constexpr std::array<std::size_t, 3> kAllpassLengths{557, 347, 223};
constexpr double kAllpassGain = 0.5;

}  // namespace

// Sizes 0 to 1 give a feedback of 0.70 to 0.97; staying below 1 is what makes the echoes die out.
Reverb::Reverb(double size, double damp) : feedback_(0.70 + 0.27 * size), damp_(damp) {
    for (std::size_t length : kCombLengths) combs_.push_back({std::vector<double>(length, 0.0)});
    for (std::size_t length : kAllpassLengths) allpasses_.push_back({std::vector<double>(length, 0.0)});
}

Signal Reverb::wet(const Signal& dry) {
    // The output is as long as the input, so a caller who wants the ring-out must append silence
    // first.
    Signal out(dry.size(), 0.0);
    const double inputGain = 1.0 / static_cast<double>(combs_.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double sum = 0.0;
        for (Comb& comb : combs_) {
            double delayed = comb.line[comb.pos];
            // Low-pass inside the loop: damp 0 passes the delayed sample unchanged, while higher
            // values hold on to more of the previous one.
            comb.filtered = delayed + damp_ * (comb.filtered - delayed);
            comb.line[comb.pos] = dry[i] * inputGain + feedback_ * comb.filtered;
            comb.pos = (comb.pos + 1) % comb.line.size();
            sum += delayed;
        }
        for (Allpass& ap : allpasses_) {
            double delayed = ap.line[ap.pos];
            double input = sum + kAllpassGain * delayed;
            ap.line[ap.pos] = input;
            ap.pos = (ap.pos + 1) % ap.line.size();
            sum = delayed - kAllpassGain * input;
        }
        out[i] = sum;
    }
    return out;
}

}  // namespace soundgen
