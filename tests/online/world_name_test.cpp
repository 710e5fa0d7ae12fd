#include "online/world_name.h"

#include <gtest/gtest.h>

#include <string>

// A name is counted as the name dialog counts it, by the characters a player sees: fifteen
// letters with their accents, flags or emoji families are a name, whatever their code points.
TEST(WorldName, FifteenCharactersAsAPlayerCountsThemAndNoControls) {
    const std::string e_acute = "e\xCC\x81";  // e + U+0301
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // ZWJ
    std::string fifteen_accented, fifteen_families;
    for (int i = 0; i < 15; ++i) {
        fifteen_accented += e_acute;
        fifteen_families += family;
    }
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"Mia", true},
        {"Tulvi the Great", true},
        {"Tulvi the Great!", false},
        {fifteen_accented, true},
        {fifteen_accented + "e", false},
        {fifteen_families, true},
        {"", false},
        {"Tul\nvi", false},
        {"Tul\tvi", false},
        {"Tul\x7Fvi", false},
        {"Tul\xC2\x85vi", false},  // U+0085, a control of the second set
        {"Tul\xC2\xA0vi", true},   // U+00A0, a space that is none
        {"\xC3\x28", false},       // not UTF-8
        {"\xC0\xAF", false},       // an overlong form
        {"\xED\xA0\x80", false},   // a surrogate
        // One letter under a pile of accents is one character, but no name of any length.
        {"a" + std::string(100, '\xCC') /* cut marks */, false},
        {"a" +
             [] {
                 std::string marks;
                 for (int i = 0; i < 300; ++i) marks += "\xCC\x81";
                 return marks;
             }(),
         false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_world_name(c.name), c.ok) << c.name;
}
