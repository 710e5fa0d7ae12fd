#include "loop_probe.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "svf.h"

namespace soundgen::test {

namespace {

constexpr std::array<double, 4> kBandCentres{100.0, 400.0, 1600.0, 6400.0};
constexpr std::size_t kClickHalfWindow = kSampleRate / 200;  // 5 ms each side
constexpr std::size_t kLevelWindow = kSampleRate / 20;       // 50 ms either side of a line
constexpr double kAudibleBandDb = 40.0;
constexpr double kFaintestClick = 1e-3;  // -60 dBFS: fainter spikes sit in reverb tails and fades, unheard

// Mean level of `count` samples from `from`, running on round the loop.
double levelDb(const Signal& band, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double s = band[(from + i) % band.size()];
        sum += s * s;
    }
    return 10.0 * std::log10(sum / static_cast<double>(count) + 1e-20);
}

}  // namespace

LoopProbe::LoopProbe(Signal loop) : loop_(std::move(loop)) {
    bands_[0] = loop_;
    for (std::size_t b = 0; b < kBandCentres.size(); ++b) {
        // Twice round the loop, keeping the second pass, so the filter has settled at the seam as it
        // has in endless playback.
        Svf filter(FilterMode::Bandpass, 0.7);
        Signal& band = bands_[b + 1];
        band.assign(loop_.size(), 0.0);
        for (std::size_t pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < loop_.size(); ++i) band[i] = filter.process(loop_[i], kBandCentres[b]);
        }
    }
}

double LoopProbe::seamJump() const {
    std::vector<double> steps;
    for (std::size_t i = 1; i < loop_.size(); ++i) steps.push_back(std::abs(loop_[i] - loop_[i - 1]));
    auto p99 = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), p99, steps.end());
    double jump = std::abs(loop_.front() - loop_.back());
    return *p99 > 0.0 ? jump / *p99 : jump;
}

double LoopProbe::worstClick() const {
    const std::size_t n = loop_.size();
    auto at = [&](std::size_t i) { return loop_[i % n]; };
    // Second differences for the loop with half a window either side, wrapped, and their running sum
    // of squares, so each window's energy is one subtraction.
    const std::size_t h = kClickHalfWindow;
    std::vector<double> d2(n + 2 * h);
    for (std::size_t j = 0; j < d2.size(); ++j) {
        std::size_t i = j + 2 * n - h;  // loop index of j, kept positive
        d2[j] = at(i + 1) - 2.0 * at(i) + at(i - 1);
    }
    std::vector<double> energy(d2.size() + 1, 0.0);
    for (std::size_t j = 0; j < d2.size(); ++j) energy[j + 1] = energy[j] + d2[j] * d2[j];
    double worst = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        double rms = std::sqrt((energy[i + 2 * h + 1] - energy[i]) / static_cast<double>(2 * h + 1));
        double spike = std::abs(d2[i + h]);
        if (spike > kFaintestClick) worst = std::max(worst, spike / rms);
    }
    return worst;
}

std::array<double, LoopProbe::kBands> LoopProbe::changesAt(std::size_t at) const {
    const std::size_t n = loop_.size();
    std::array<double, kBands> before{}, after{}, change{};
    double loudest = -1e9;
    for (std::size_t b = 0; b < kBands; ++b) {
        before[b] = levelDb(bands_[b], (at + n - kLevelWindow) % n, kLevelWindow);
        after[b] = levelDb(bands_[b], at, kLevelWindow);
        if (b > 0) loudest = std::max({loudest, before[b], after[b]});
    }
    for (std::size_t b = 0; b < kBands; ++b) {
        bool audible = b == 0 || std::max(before[b], after[b]) > loudest - kAudibleBandDb;
        change[b] = audible ? std::abs(after[b] - before[b]) : 0.0;
    }
    return change;
}

double LoopProbe::seamExcess(std::size_t beatSamples) const {
    std::array<double, kBands> middle{};
    for (std::size_t line = beatSamples; line < loop_.size(); line += beatSamples) {
        std::array<double, kBands> change = changesAt(line);
        for (std::size_t b = 0; b < kBands; ++b) middle[b] = std::max(middle[b], change[b]);
    }
    std::array<double, kBands> seam = changesAt(0);
    double excess = -1e9;
    for (std::size_t b = 0; b < kBands; ++b) excess = std::max(excess, seam[b] - middle[b]);
    return excess;
}

}  // namespace soundgen::test
