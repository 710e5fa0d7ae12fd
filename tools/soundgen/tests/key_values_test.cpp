/*
 * Checks the reader that turns the key=value words of one source line into typed values.
 * Construction rejects malformed words, the typed reads reject bad values, and finish() rejects
 * keys that no read asked for, so it belongs after the last read. Errors carry the line's place,
 * which the tests look for in the message.
 */
#include "key_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

// The fixed place fx.txt:7 is what the tests search for in error messages.
SourceLine lineOf(std::vector<std::string> words) { return {"fx.txt:7", std::move(words)}; }

// Runs `body` and returns the error message it throws (empty if it does not throw).
template <typename Body>
std::string errorOf(Body&& body) {
    try {
        // Only runtime_error is caught, so any other exception type escapes and fails the test.
        // That matters for the curve case below: Curve::parse throws invalid_argument, which is
        // not a runtime_error, so the reader has to translate it.
        body();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(KeyValues, ReadsTypedValuesAndFallsBack) {
    SourceLine line = lineOf({"layer", "len=0.25", "repeat=3", "wave=saw", "vib=5:0.5", "keytrack=1"});
    // Reading starts at word 1 because word 0 is the line's keyword, which has no equals sign and
    // would be rejected.
    KeyValues keys(line, 1);
    EXPECT_DOUBLE_EQ(keys.number("len", 1.0, 0.0, 10.0), 0.25);
    EXPECT_DOUBLE_EQ(keys.number("att", 0.01, 0.0, 10.0), 0.01);
    EXPECT_EQ(keys.integer("repeat", 1, 1, 10), 3);
    EXPECT_EQ(keys.text("wave", "sine"), "saw");
    EXPECT_EQ(keys.numbers("vib", 2), (std::vector<double>{5.0, 0.5}));
    EXPECT_TRUE(keys.flag("keytrack"));
    EXPECT_FALSE(keys.flag("absent"));
    EXPECT_NO_THROW(keys.finish());
}

TEST(KeyValues, UnreadKeyIsReportedWithItsLine) {
    SourceLine line = lineOf({"layer", "len=0.25", "lenn=0.3"});
    KeyValues keys(line, 1);
    keys.number("len", 1.0, 0.0, 10.0);
    std::string message = errorOf([&] { keys.finish(); });
    EXPECT_NE(message.find("fx.txt:7"), std::string::npos) << message;
    EXPECT_NE(message.find("lenn"), std::string::npos) << message;
}

TEST(KeyValues, RejectsBadValues) {
    struct Case {
        std::vector<std::string> words;
        std::function<void(const KeyValues&)> read;
    };
    // A list read must find exactly the number of values asked for, and a missing list is an error
    // too, since numbers() takes no fallback.
    const Case cases[] = {
        {{"x", "len=abc"}, [](const KeyValues& k) { k.number("len", 0, 0, 1); }},
        {{"x", "len=2"}, [](const KeyValues& k) { k.number("len", 0, 0, 1); }},
        {{"x", "len=0.5x"}, [](const KeyValues& k) { k.number("len", 0, 0, 1); }},
        {{"x", "repeat=2.5"}, [](const KeyValues& k) { k.integer("repeat", 1, 1, 9); }},
        {{"x", "keytrack=2"}, [](const KeyValues& k) { k.flag("keytrack"); }},
        {{"x", "vib=5"}, [](const KeyValues& k) { k.numbers("vib", 2); }},
        {{"x", "vib=5:1:2"}, [](const KeyValues& k) { k.numbers("vib", 2); }},
        {{"x", "vib=5:"}, [](const KeyValues& k) { k.numbers("vib", 2); }},
        {{"x"}, [](const KeyValues& k) { k.numbers("vib", 2); }},
        {{"x", "f=0>100"}, [](const KeyValues& k) { k.curve("f", 1, Curve::Interp::Geometric); }},
    };
    for (const Case& c : cases) {
        SourceLine line = lineOf(c.words);
        KeyValues keys(line, 1);
        // If nothing is thrown the message is empty and the search finds nothing, so a silently
        // accepted value fails here as well.
        EXPECT_NE(errorOf([&] { c.read(keys); }).find("fx.txt:7"), std::string::npos) << c.words.back();
    }
}

TEST(KeyValues, RejectsMalformedWords) {
    // In order: no equals sign, no key, no value, and the same key twice.
    for (std::vector<std::string> words :
         {std::vector<std::string>{"x", "len"}, {"x", "=1"}, {"x", "len="}, {"x", "len=1", "len=2"}}) {
        SourceLine line = lineOf(words);
        EXPECT_THROW(KeyValues(line, 1), std::runtime_error) << words.back();
    }
}

}  // namespace
}  // namespace soundgen
