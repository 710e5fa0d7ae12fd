/*
 * Checks the JSON reader against the project's own writer, then on escapes and on texts it has to
 * refuse. A parse returns a value that tests false on failure, with the reason put into the string
 * passed along.
 */
#include <gtest/gtest.h>

#include "engine/json.h"
#include "engine/json_value.h"

using engine::JsonValue;

TEST(JsonValue, ReadsWhatTheWriterWrites) {
    engine::Json j;
    j.begin_object().field("name", "T\"ul\\vi\n\x01").field("n", 4503599627370497.0).field("real", -0.125);
    j.field("yes", true).key("list").begin_array().value(1).null().begin_object().end_object().end_array();
    j.end_object();
    std::string why;
    const auto v = JsonValue::parse(j.str(), why);
    ASSERT_TRUE(v) << why;
    EXPECT_EQ(v->find("name")->text(), "T\"ul\\vi\n\x01");
    // This is 2^52 + 1, which a double holds exactly, so a reader that lost precision would show
    // here.
    EXPECT_EQ(v->find("n")->whole(0, 1LL << 53), 4503599627370497);
    EXPECT_EQ(v->find("real")->number(), -0.125);
    // -0.125 lies within -1 to 1 and is refused only because it has a fraction.
    EXPECT_FALSE(v->find("real")->whole(-1, 1));
    EXPECT_TRUE(v->find("yes")->boolean());
    ASSERT_EQ(v->find("list")->items().size(), 3u);
    EXPECT_TRUE(v->find("list")->items()[1].is(JsonValue::Type::null));
    EXPECT_EQ(v->find("missing"), nullptr);
}

TEST(JsonValue, EscapesBecomeUtf8AndRawUtf8StaysAsItIs) {
    std::string why;
    const auto v = JsonValue::parse(R"(["\u00e9\u4e2d\ud83d\ude00\/", "é中😀"])", why);
    ASSERT_TRUE(v) << why;
    EXPECT_EQ(v->items()[0].text(), "é中😀/");
    EXPECT_EQ(v->items()[1].text(), "é中😀");
}

// What comes from outside is refused unless it is exactly one JSON value in valid UTF-8.
TEST(JsonValue, RefusesEveryTextThatIsNotExactlyOneValue) {
    // Among them are a repeated key, a number too large for a double, a raw tab inside a string,
    // halves of surrogate pairs and malformed UTF-8.
    const char* bad[] = {
        "",
        "{\"a\":1,}",
        "[1 2]",
        "{\"a\":1} x",
        "{\"a\":1,\"a\":2}",
        "01",
        "1.",
        "+1",
        ".5",
        "1e",
        "1e999",
        "NaN",
        "tru",
        "\"tab\there\"",
        "\"\\x\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE4\xB8\"",
        "\"unclosed",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    };
    for (const char* text : bad) {
        std::string why;
        EXPECT_FALSE(JsonValue::parse(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}
