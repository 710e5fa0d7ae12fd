#include "envelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

TEST(Envelope, RisesHoldsAndFallsToSilence) {
    Envelope env({0.01, 0.0, 0.0, 0.1}, 0.5);
    EXPECT_DOUBLE_EQ(env.length(), 0.6);
    EXPECT_EQ(env.at(0.0), 0.0);
    EXPECT_NEAR(env.at(0.005), 0.5, 1e-9);
    EXPECT_NEAR(env.at(0.3), 1.0, 1e-9);
    EXPECT_NEAR(env.at(0.55), 0.25, 1e-9);  // quadratic release, halfway
    EXPECT_EQ(env.at(0.6), 0.0);
    EXPECT_EQ(env.at(1.0), 0.0);
}

TEST(Envelope, DecaysTowardsSustain) {
    Envelope env({0.0, 0.1, 0.25, 0.05}, 2.0);
    EXPECT_NEAR(env.at(0.1), 0.25 + 0.75 * std::exp(-(0.1 - Envelope::kMinAttack) / 0.1), 1e-9);
    EXPECT_NEAR(env.at(1.9), 0.25, 1e-6);
}

// A step anywhere in the envelope is an audible click.
TEST(Envelope, HasNoJumps) {
    const EnvelopeShape shapes[] = {
        {0.01, 0.0, 0.0, 0.1},   // held
        {0.02, 0.05, 0.3, 0.2},  // decaying
        {0.3, 0.0, 0.0, 0.1},    // released before the attack finished
        {0.0, 0.0, 0.0, 0.0},    // asks for instant edges; the floors still apply
    };
    for (const EnvelopeShape& shape : shapes) {
        Envelope env(shape, 0.1);
        double previous = 0.0;
        double biggest = 0.0;
        for (double t = 0.0; t <= env.length() + 0.001; t += 1.0 / 44100.0) {
            double level = env.at(t);
            biggest = std::max(biggest, std::abs(level - previous));
            previous = level;
        }
        EXPECT_LT(biggest, 0.05) << "attack " << shape.attack << " release " << shape.release;
        EXPECT_EQ(previous, 0.0);
    }
}

}  // namespace
}  // namespace soundgen
