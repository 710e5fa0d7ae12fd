#include "curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace soundgen {
namespace {

using Interp = Curve::Interp;

struct CurveCase {
    const char* text;
    Interp interp;
    double u;
    double expected;
};

class CurveValues : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, InterpolatesBetweenPoints) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(Curve::parse(c.text, c.interp).at(c.u), c.expected, 1e-9) << c.text << " at " << c.u;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveValues,
    testing::Values(CurveCase{"3", Interp::Linear, 0.7, 3.0}, CurveCase{"0>10", Interp::Linear, 0.25, 2.5},
                    CurveCase{"0>10", Interp::Linear, -1.0, 0.0},         // held before the start
                    CurveCase{"0>10", Interp::Linear, 2.0, 10.0},         // and after the end
                    CurveCase{"100>400", Interp::Geometric, 0.5, 200.0},  // an octave's midpoint is a tritone
                    CurveCase{"0>10>0", Interp::Linear, 0.5, 10.0},       // unplaced points spread evenly
                    CurveCase{"0>10>20>0", Interp::Linear, 1.0 / 3.0, 10.0},
                    CurveCase{"0>10@0.8>0", Interp::Linear, 0.4, 5.0},  // placed point moves the peak
                    CurveCase{"0>10@0.8>0", Interp::Linear, 0.9, 5.0},
                    CurveCase{"0@0.5>10", Interp::Linear, 0.25, 0.0},     // first point may start late
                    CurveCase{"0>4>8@0.5>0", Interp::Linear, 0.25, 4.0},  // gap filled up to a placed point
                    CurveCase{"1>5@0.5>5@0.5>9", Interp::Linear, 0.75, 7.0}));

TEST(Curve, RejectsMalformedText) {
    // Positions beyond 1 or running backwards are refused. Geometric curves also refuse zero and
    // negative values, since equal ratios cannot pass through them.
    const std::pair<const char*, Interp> bad[] = {
        {"", Interp::Linear},         {"1>", Interp::Linear},      {">1", Interp::Linear},
        {"a>2", Interp::Linear},      {"1>2@1.5", Interp::Linear}, {"1@0.6>2@0.3", Interp::Linear},
        {"0>100", Interp::Geometric}, {"-5", Interp::Geometric},   {"1>2@", Interp::Linear},
    };
    for (const auto& [text, interp] : bad) {
        EXPECT_THROW(Curve::parse(text, interp), std::invalid_argument) << "'" << text << "'";
    }
}

TEST(Curve, GeometricGlideRisesByEqualRatios) {
    Curve glide = Curve::parse("110>880", Interp::Geometric);
    // From 110 to 880 is a factor of 8, so each quarter of the way multiplies by 8^0.25, about
    // 1.68.
    double first = glide.at(0.25) / glide.at(0.0);
    double last = glide.at(1.0) / glide.at(0.75);
    EXPECT_NEAR(first, last, 1e-9);
    EXPECT_NEAR(first, std::pow(2.0, 0.75), 1e-9);  // three octaves in four equal steps
}

}  // namespace
}  // namespace soundgen
