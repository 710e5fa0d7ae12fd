/*
 * Compares the engine's number writing by printf and reading by strtod with std::to_chars and
 * std::from_chars, which serve as the reference. Writing is tried on a table of awkward values and
 * then on many random ones, where the random bit patterns and quotients are also read back to the
 * same double. Reading is tried on valid and invalid texts, and must agree both on whether a text
 * is a number and on its value.
 */
#include "engine/number_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

// Numbers in the save file, the dump and input scripts are written and read the same on every
// backend: the stand-in the web build uses must agree with the standard library's.
namespace {
// Without a precision, to_chars gives the shortest text that reads back as the same double, at
// most 24 characters, so the buffer has room to spare. It writes no terminating zero, hence the
// end taken from res.ptr.
std::string library_text(double v) {
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// from_chars stops at the first character it can't use and still reports success, as with "12a".
// Requiring the end of the text turns that into a refusal.
bool library_reads(std::string_view s, double& v) {
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Copies the bytes, so that any 64-bit pattern becomes the double with exactly that
// representation.
double of_bits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
}  // namespace

TEST(NumberChars, ShortestTextIsTheLibrarysForEveryKindOfDouble) {
    const double table[] = {0.0,
                            -0.0,
                            1,
                            -1,
                            0.1,
                            0.3,
                            1.0 / 3,
                            2.0 / 3,
                            100000,
                            1e21,
                            1e22,
                            123456789012345678.0,
                            1e-7,
                            1.5e-5,
                            0.0001,
                            0.001,
                            12.5,
                            1e300,
                            1e-300,
                            5e-324,
                            2.2250738585072014e-308,
                            1.7976931348623157e308,
                            9007199254740993.0,
                            0.15,
                            144.05,
                            33.333333333333336,
                            -7.25e-12,
                            1234.5678};
    for (const double v : table) EXPECT_EQ(engine::shortest_text_by_printf(v), library_text(v)) << v;
    EXPECT_EQ(engine::shortest_text_by_printf(std::numeric_limits<double>::infinity()), library_text(HUGE_VAL));
    // The seed is fixed, so a failure comes back at the same i in the next run.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 50000; ++i) {
        // Every exponent and mantissa alike, and then numbers as the game makes them.
        double v = of_bits(rng());
        // Odd rounds replace the bit pattern with a quotient, at most 99999 divided by something
        // from 1 to 1000.
        if (i % 2) v = static_cast<double>(rng() % 100000) / static_cast<double>(1 + rng() % 1000);
        // Random bits with the highest exponent are infinities or NaN, and a NaN would fail the
        // comparison after reading back.
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(engine::shortest_text_by_printf(v), library_text(v)) << i;
        double back = 0;
        ASSERT_TRUE(engine::read_number_by_strtod(engine::shortest_text_by_printf(v), back));
        ASSERT_EQ(back, v);
    }
    // Whole numbers of every length, with and without trailing zeros, up to and past 2^53.
    for (int i = 0; i < 20000; ++i) {
        // Up to 17 digits followed by up to 7 zeros, so values stay below 10^24 and cross the
        // point where the shortest text changes from plain digits to an exponent.
        const int length = 1 + static_cast<int>(rng() % 17), zeros = static_cast<int>(rng() % 8);
        double v =
            static_cast<double>(rng() % static_cast<std::uint64_t>(std::pow(10.0, length))) * std::pow(10.0, zeros);
        if (i % 3 == 0) v = -v;
        ASSERT_EQ(engine::shortest_text_by_printf(v), library_text(v)) << std::fixed << v;
    }
    // 9007199254740992 is 2^53. Beyond it neighbouring doubles lie 2 apart, so the shortest digits
    // need no longer be the exact whole number.
    for (const double v : {9007199254740991.0, 9007199254740992.0, 9007199254740994.0, 1e15, 123456789e8, -4e16})
        EXPECT_EQ(engine::shortest_text_by_printf(v), library_text(v)) << std::fixed << v;
}

TEST(NumberChars, ReadingTakesWhatTheLibraryTakesAndNothingMore) {
    // strtod by itself would take "+5", " 5" and "0x10", which from_chars refuses, so these show
    // that the reader checks more than strtod does.
    const char* texts[] = {"0",      "-0",  "12",  "12.5",   "-3.25", ".5",       "5.",   "1e5",   "1E+5",
                           "2.5e-3", "1e",  "1e+", "+5",     " 5",    "5 ",       "0x10", "1e999", "-1e999",
                           "1e-400", "nan", "NaN", "inf",    "-inf",  "Infinity", "",     "-",     ".",
                           "1.2.3",  "12a", "--1", "4e-320", "0010",  "1_000"};
    for (const char* t : texts) {
        double ours = 0, theirs = 0;
        const bool a = engine::read_number_by_strtod(t, ours), b = library_reads(t, theirs);
        EXPECT_EQ(a, b) << '"' << t << '"';
        // Values count only when both accept the text, and a NaN is left out because it is unequal
        // even to itself.
        if (a && b && !std::isnan(theirs)) {
            EXPECT_EQ(ours, theirs) << '"' << t << '"';
        }
    }
}
