#include "engine/graphemes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/utf8.h"

namespace {
// The Unicode Consortium's own cases, as Debian's unicode-data installs them: every line is a
// text with its breaks marked, and our clusters must fall exactly there.
constexpr const char* kConformance = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

std::vector<std::string> clusters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = engine::cluster_end(text, i);
        out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}
}  // namespace

TEST(Graphemes, CutsEveryConformanceCaseWhereUnicodeDoes) {
    std::ifstream in(kConformance);
    ASSERT_TRUE(in) << kConformance << " (Debian's unicode-data) is missing";
    int cases = 0;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream words(line);
        std::vector<std::string> expected;
        std::string text, current, word;
        while (words >> word) {
            if (word == "\xC3\xB7") {  // a break
                if (!current.empty()) expected.push_back(current);
                current.clear();
            } else if (word != "\xC3\x97") {
                const std::string c =
                    encode_utf8(std::u32string(1, static_cast<char32_t>(std::stoul(word, nullptr, 16))));
                current += c;
                text += c;
            }
        }
        EXPECT_EQ(clusters(text), expected) << line;
        ++cases;
    }
    EXPECT_GT(cases, 500);
}

TEST(Graphemes, CountsAndCutsNamesByWhatAPlayerSees) {
    struct Case {
        const char* text;
        std::size_t count;
        bool emoji_first;
    };
    const Case cases[] = {
        {"Tama", 4, false},
        {"e\xCC\x81t\xC3\xA9", 3, false},  // e + combining acute, t, é
        {"\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87", 4, false},  // नमस्ते
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1, true},   // a family
        {"\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5\xF0\x9F\x87\xAB", 2, true},  // a flag and a lone indicator
        {"\xF0\x9F\x90\xB1", 1, true},                                  // a cat face
        {"\xE2\x9D\xA4", 1, false},                                     // a heart, text by default
        {"\xE2\x9D\xA4\xEF\xB8\x8F", 1, true},                          // ... asked for as emoji
        {"1\xEF\xB8\x8F\xE2\x83\xA3", 1, true},                         // a keycap
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1, true},                  // a thumb with a skin tone
        {"\xEA\xB3\xA0\xEC\x96\x91\xEC\x9D\xB4", 3, false},             // 고양이
        {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 1, false},             // one syllable of Jamo
        {"a\xFF"
         "b",
         3, false},  // a malformed byte stands alone
        {"\r\n", 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::cluster_count(c.text), c.count) << c.text;
        const std::vector<std::string> parts = clusters(c.text);
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(engine::emoji_cluster(parts.front()), c.emoji_first) << c.text;
    }
    // The first clusters are whole: a family is never cut inside.
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    EXPECT_EQ(engine::first_clusters("ab" + family + "c", 3), "ab" + family);
    EXPECT_EQ(engine::first_clusters("ab", 5), "ab");
    EXPECT_EQ(engine::first_clusters("ab", 0), "");
}
