/*
 * Sets how fast points become rank experience and carries out the climb from rank to rank.
 */
#include "progression/rank.h"

#include <array>

#include "boot/globals.h"

namespace {
// Up to and including rank `upto`, the factor.
struct FactorRow {
    double upto;
    double factor;
};
// clang-format off
constexpr std::array<FactorRow, 16> kFactors{{
    {2, 1},     {5, 0.8},   {8, 0.7},   {10, 0.6},  {12, 0.5},  {13, 0.45}, {14, 0.4},  {15, 0.35},
    {18, 0.3},  {21, 0.25}, {24, 0.2},  {26, 0.15}, {28, 0.1},  {29, 0.08}, {30, 0.06}, {32, 0.04},
}};
// clang-format on
constexpr double kThresholdStep = 32;
}  // namespace

double experience_factor(double rank) {
    // The first row that reaches the rank wins, so rows must stay ascending: rank 9 passes 8 and
    // takes 0.6.
    for (const FactorRow& r : kFactors)
        if (rank <= r.upto) return r.factor;
    return kFactors.back().factor;
}

void rank_up(Globals& g) {
    if (g.rankexp >= g.rankmaxexp && g.rank < kTopRank) {
        g.rank += 1;
        // The old threshold is paid before it grows: rank 1 with 130 of 100 becomes rank 2 with 30
        // of 134.
        g.rankexp -= g.rankmaxexp;
        g.rankmaxexp += kThresholdStep + g.rank;
    }
}
