/*
 * Checks how source text is split into words per line, with comments and blank lines removed and
 * each line's origin kept for messages.
 */
#include "source_line.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace soundgen {
namespace {

TEST(SourceLines, SplitsWordsAndDropsCommentsAndBlankLines) {
    auto lines = splitSourceLines("# heading\n\n  sound name=a   f=1  \n\tlayer G#4:2 # trailing note\n#\n", "x.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].where, "x.txt:3");
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"sound", "name=a", "f=1"}));
    EXPECT_EQ(lines[1].where, "x.txt:4");
    EXPECT_EQ(lines[1].words, (std::vector<std::string>{"layer", "G#4:2"}));  // sharps are not comments
}

TEST(SourceLines, ToleratesWindowsLineEndings) {
    auto lines = splitSourceLines("a b\r\nc\r\n", "x.txt");
    ASSERT_EQ(lines.size(), 2u);
    // The carriage return must not stay attached to the last word.
    EXPECT_EQ(lines[0].words.back(), "b");
    EXPECT_EQ(lines[1].words, std::vector<std::string>{"c"});
}

TEST(SourceLines, MissingFileIsAnError) {
    EXPECT_THROW(readSourceLines("/nonexistent/effects.txt"), std::runtime_error);
}

}  // namespace
}  // namespace soundgen
