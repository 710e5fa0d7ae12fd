/*
 * Pins down how settings text and JSON are written and read. The settings tests write values and
 * parse the text back, read broken lines through a fallback and change keys in parsed text. The
 * JSON test builds one document in a single chain and compares it with its exact text.
 */
#include <gtest/gtest.h>

#include "engine/ini.h"
#include "engine/json.h"

TEST(Ini, NumbersAndAnyTextReadBackExactly) {
    // Each text holds something the format itself uses, such as an equals sign, a quote, a
    // bracket, a line break or a semicolon, or has spaces at its ends that trimming would lose.
    const char* names[] = {"plain",      " spaced out ",   "a=b", "say \"hi\"", "[brackets]", "back\\slash",
                           "two\nlines", ";not a comment", ""};
    engine::Ini w;
    int i = 0;
    for (const char* n : names) w.set_string("s", "k" + std::to_string(i++), n);
    w.set_number("level", "rankexp", 123.45);
    w.set_number("level", "big", 1e20);
    const engine::Ini r = engine::Ini::parse(w.text());
    i = 0;
    // The fallback "?" is none of the texts written, so a lost key cannot pass for the empty one.
    for (const char* n : names) EXPECT_EQ(r.string("s", "k" + std::to_string(i++), "?"), n);
    EXPECT_EQ(r.number("level", "rankexp", 0), 123.45);
    EXPECT_EQ(r.number("level", "big", 0), 1e20);
}

TEST(Ini, MissingAndBrokenValuesFallBack) {
    const engine::Ini r = engine::Ini::parse("junk line\n[a]\nx=12\ny=twelve\nz=\n[b]\nx=\"7\"\n");
    EXPECT_EQ(r.number("a", "x", -1), 12);
    EXPECT_EQ(r.number("a", "y", -1), -1);
    EXPECT_EQ(r.number("a", "z", -1), -1);
    EXPECT_EQ(r.number("a", "missing", -1), -1);
    EXPECT_EQ(r.number("nowhere", "x", -1), -1);
    // The quotes come off before the number is read, and this x is kept apart from the 12 in [a].
    EXPECT_EQ(r.number("b", "x", -1), 7);
    EXPECT_EQ(r.string("a", "missing", "dflt"), "dflt");
}

TEST(Ini, SettingKeysKeepsEverythingElse) {
    engine::Ini ini = engine::Ini::parse("[keep]\na=1\n[change]\nb=2\nc=3\n");
    ini.set_number("change", "b", 5);
    ini.set_number("new", "d", 4);
    // A changed key keeps its place before c, while a new section goes to the end.
    EXPECT_EQ(ini.text(), "[keep]\na=1\n[change]\nb=5\nc=3\n[new]\nd=4\n");
}

// A byte-order mark (as some editors put at the start of a UTF-8 file) is skipped: the file reads
// as the same file without it. Only at the start: anywhere else the three bytes are text.
TEST(Ini, AByteOrderMarkAtTheStartIsSkipped) {
    const std::string plain = "[items0]\nitemid=7\nname=\"Top\"\n[money]\ncash=40\n";
    const engine::Ini with_mark = engine::Ini::parse("\xEF\xBB\xBF" + plain);
    EXPECT_EQ(with_mark.text(), engine::Ini::parse(plain).text());
    EXPECT_EQ(with_mark.number("items0", "itemid", -1), 7);
    EXPECT_EQ(with_mark.sections().front().name, "items0");
    EXPECT_EQ(engine::Ini::parse("\xEF\xBB\xBF").text(), "");
    EXPECT_EQ(engine::Ini::parse("[a]\nk=\xEF\xBB\xBFv\n").get("a", "k"), "\xEF\xBB\xBFv");
    EXPECT_EQ(engine::Ini::parse("\xEF\xBB[a]\nk=1\n").get("a", "k"), std::nullopt);  // no whole mark
}

TEST(Json, WritesEscapedStableText) {
    engine::Json j;
    j.begin_object().field("n", 0.1).field("i", 3).field("neg0", -0.0).field("s", "a\"b\\c\n\x01");
    j.key("arr").begin_array().value(true).null().raw("{\"x\":1}").end_array().end_object();
    // Negative zero loses its sign, the control byte becomes an escape, and the raw piece goes in
    // unquoted.
    EXPECT_EQ(j.str(), "{\"n\":0.1,\"i\":3,\"neg0\":0,\"s\":\"a\\\"b\\\\c\\n\\u0001\",\"arr\":[true,null,{\"x\":1}]}");
}
