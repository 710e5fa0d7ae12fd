// The hand-written tables in assets/art are parsed strictly: a typo must stop the build
// with the file and line, never draw something subtly wrong.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "backdrop_entry.hpp"
#include "palette.hpp"
#include "sprite_entry.hpp"
#include "table.hpp"

namespace artgen {
namespace {

// Runs one parse over text held in memory and hands back the message of the std::runtime_error it
// throws, so a test can search that message for the file, line or reason. Parse is any callable
// taking a std::istream&; the tests pass lambdas that drop the parsed result. An exception of
// another type is not caught here and fails the calling test.
template <class Parse>
std::string error_of(Parse parse, const std::string& text) {
    std::istringstream in(text);
    try {
        parse(in);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // Returned when the parse accepts the text. It holds none of the fragments the tests search
    // for, so input wrongly accepted fails the search and this text shows up in the failure
    // output.
    return "(no error)";
}

TEST(ReadTable, SkipsCommentsAndBlankLinesAndRemembersLineNumbers) {
    std::istringstream in("# heading\n\n  a   b \n#x y\nc\td\n");
    const auto rows = read_table(in, "t.txt", 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(rows[0].source, "t.txt:3");
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(rows[1].source, "t.txt:5");
}

TEST(ReadTable, WrongColumnCountNamesTheLine) {
    // The first row is well formed, so the error has to name the line at fault and not merely the
    // first one.
    const std::string error = error_of([](std::istream& in) { read_table(in, "t.txt", 2); }, "a b\na b c\n");
    EXPECT_NE(error.find("t.txt:2"), std::string::npos) << error;
}

TEST(ReadTable, TrailingColumnsMayBeLeftOut) {
    std::istringstream in("a b\na b c\n");
    // The last argument is how many trailing columns are optional: 2 required plus 1 optional
    // accepts 2 or 3 cells. The loop below tries 1 and 4, just outside that range.
    const auto rows = read_table(in, "t.txt", 2, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].cells.size(), 3u);
    for (const char* text : {"a\n", "a b c d\n"}) {
        const std::string error = error_of([](std::istream& in) { read_table(in, "t.txt", 2, 1); }, text);
        EXPECT_NE(error.find("expected 2 to 3 columns"), std::string::npos) << text << " -> " << error;
    }
}

// The whole cell must be used up by the number: "7a" begins with a digit and "1.5" with a whole
// part, yet both throw. The value column is ignored when ok is false.
TEST(TableRow, IntegersMustBeWholeNumbers) {
    const struct {
        const char* cell;
        bool ok;
        int value;
    } cases[] = {{"12", true, 12},  {"-3", true, -3}, {"0", true, 0},
                 {"1.5", false, 0}, {"7a", false, 0}, {"x", false, 0}};
    for (const auto& c : cases) {
        const TableRow row{"t:1", {c.cell}};
        if (c.ok) {
            EXPECT_EQ(row.integer(0), c.value) << c.cell;
        } else {
            EXPECT_THROW(row.integer(0), std::runtime_error) << c.cell;
        }
    }
}

TEST(Palette, ReadsHexColoursByName) {
    std::istringstream in("# colours\nsand #ff8000\nink  #000000\n");
    const Palette p = Palette::parse(in, "palette.txt");
    // Each pair of hex digits is divided by 255, so 80 gives 128 / 255, slightly more than one
    // half.
    EXPECT_EQ(p["sand"], (Colour{1.0, 128 / 255.0, 0.0}));
    EXPECT_EQ(p["ink"], (Colour{0, 0, 0}));
    // An unknown name throws instead of yielding some default colour.
    EXPECT_THROW(p["sky"], std::runtime_error);
}

TEST(Palette, RejectsMalformedOrRepeatedColours) {
    const struct {
        const char* text;
        const char* expect;
    } cases[] = {
        {"sand ff8000\n", "palette.txt:1"},
        {"sand #ff80\n", "palette.txt:1"},
        {"sand #ff80zz\n", "palette.txt:1"},
        {"sand #ff8000\nsand #000000\n", "twice"},
    };
    for (const auto& c : cases) {
        const std::string error = error_of([](std::istream& in) { Palette::parse(in, "palette.txt"); }, c.text);
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
    }
}

// Both ink forms leave box unset and differ in ink_inset: 0 for plain ink, 3 for ink-3. Lookups go
// by position, so a row added in the middle shifts the indexes below.
TEST(SpriteEntry, ReadsGeometryBoxesAndMasks) {
    std::istringstream in(
        "# name number frames fw fh ox oy box kind\n"
        "cat   -1 6 128 128 64 64  36,24,92,120 image\n"
        "digit 64 10 40 48 0 0 ink image\n"
        "tap   -1 1 2000 1000 1000 400 0,0,2000,1000 mask\n"
        "stone -1 9 128 128 64 96 ink-3 image\n"
        "badge -1 33 40 40 20 20 ink image 2\n");
    const auto entries = SpriteEntry::parse(in, "sprites.txt");
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].name, "cat");
    EXPECT_EQ(entries[0].frames, 6);
    EXPECT_EQ(entries[0].box, (Box{36, 24, 92, 120}));
    EXPECT_FALSE(entries[0].mask);
    EXPECT_EQ(entries[1].number, 64);
    EXPECT_FALSE(entries[1].box.has_value());
    EXPECT_EQ(entries[1].ink_inset, 0);
    EXPECT_FALSE(entries[3].box.has_value());
    EXPECT_EQ(entries[3].ink_inset, 3);
    EXPECT_TRUE(entries[2].mask);
    EXPECT_EQ(entries[2].ox, 1000);
    EXPECT_EQ(entries[2].oy, 400);
    // The density column may be left out; the geometry stays in sprite pixels either way.
    EXPECT_EQ(entries[0].density, 1);
    EXPECT_EQ(entries[4].density, 2);
    EXPECT_EQ(entries[4].fw, 40);
    EXPECT_EQ(entries[4].ox, 20);
}

// The text after "ink-" must first be an integer and then a positive inset: "ink--2" reads as -2
// and fails as an inset, while "ink-x" and "ink-" fail as integers. "ink3" has no dash and is
// judged as a box. A mask needs a written box, so both ink forms are refused with it. The box
// 5,5,5,9 is empty because its left and right edges coincide.
TEST(SpriteEntry, RejectsBadRows) {
    const struct {
        const char* row;
        const char* expect;
    } cases[] = {
        {"a -1 1 8 8 0 0 1,2,3 image", "box"},      {"a -1 1 8 8 0 0 1,2,3,4,5 image", "box"},
        {"a -1 1 8 8 0 0 5,5,5,9 image", "empty"},  {"a -1 1 8 8 0 0 ink picture", "kind"},
        {"a -1 1 8 8 0 0 ink mask", "mask"},        {"a -1 1 8 8 0 0 ink-2 mask", "mask"},
        {"a -1 1 8 8 0 0 ink-0 image", "inset"},    {"a -1 1 8 8 0 0 ink--2 image", "inset"},
        {"a -1 1 8 8 0 0 ink-x image", "integer"},  {"a -1 1 8 8 0 0 ink- image", "integer"},
        {"a -1 1 8 8 0 0 ink3 image", "box"},       {"a -1 0 8 8 0 0 ink image", "positive"},
        {"a -1 1 8 8 0 0 ink image 0", "density"},  {"a -1 1 8 8 0 0 ink image 5", "density"},
        {"a -1 1 8 8 0 0 ink image 2x", "integer"}, {"a -1 1 8 8 0 0 ink image 2 2", "9 to 10 columns"},
        {"a -1 1 8 8 0 0 ink", "9 to 10 columns"},  {"a -1 1 8 8 0 0 ink image\na -1 1 8 8 0 0 ink image", "twice"},
    };
    for (const auto& c : cases) {
        const std::string error = error_of([](std::istream& in) { SpriteEntry::parse(in, "sprites.txt"); }, c.row);
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.row << " -> " << error;
        // Whichever check refuses the row, the message must also name the file.
        EXPECT_NE(error.find("sprites.txt:"), std::string::npos) << error;
    }
}

// The last two columns are the band's top and bottom, the bottom exclusive: with a height of 1024,
// a band of 300 to 1024 fits and 1025 does not. An empty band, a negative top and a zero width are
// refused, as are two rows sharing number 1 under different names.
TEST(BackdropEntry, BandMustLieInsideTheTile) {
    const struct {
        const char* row;
        bool ok;
    } cases[] = {
        {"10 sky 256 1362 0 561", true},        {"1 ground 2048 1024 300 1024", true},
        {"1 ground 2048 1024 300 1025", false}, {"1 ground 2048 1024 300 300", false},
        {"1 ground 2048 1024 -1 300", false},   {"1 ground 0 1024 0 300", false},
        {"1 a 8 8 0 8\n1 b 8 8 0 8", false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.row);
        if (c.ok) {
            EXPECT_NO_THROW(BackdropEntry::parse(in, "backgrounds.txt")) << c.row;
        } else {
            EXPECT_THROW(BackdropEntry::parse(in, "backgrounds.txt"), std::runtime_error) << c.row;
        }
    }
}

}  // namespace
}  // namespace artgen
