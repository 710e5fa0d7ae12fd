/*
 * Turns pattern text and a small table of simple steps into one list of patterns, which the first
 * lookup builds and later lookups share. A cursor walks the text, one function takes a spawn off
 * it, and the pattern reader loops over spawns, delays and steps until the text ends or a fault
 * stops it. The builder puts the simple patterns first and the designed ones after them, and the
 * lookup turns a number straight into a position in that list, so the two must agree on the order.
 */
#include "run/patterns.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "world/spawn.h"

namespace {
// The designed patterns, as the level designer writes them (read_pattern_text).
struct DesignedRow {
    // Copied into the pattern, but the lookup goes by position: the rows must stay in number order
    // without gaps, or a number finds another row's steps.
    int number;
    const char* steps;
};
// clang-format off
constexpr std::array<DesignedRow, kDesignedPatterns> kDesigned{{
    {0, "B0 60; B8 55; B2 65; B6 50; B2 60; B1 50; P0(703) 1"},
    {1, "B5 45; B1 38; P0(703) 45; B1 15; B2 55; B1 1"},
    {2, "B6 15; B6 15; B6+P0(535) 65; B6 15; B6 15; B6+P0(703) 50; B3 60; B5 1"},
    {3, "B0 15; B1 15; B2 15; B3 15; B6 15; B6+P0(705)+P{2, 3, 4}(537) 15; B6 15; B3 1"},
    {4, "B6 15; B5+P0(703)+P{2, 3, 4}(435) 60; B1 15; B3 60; B6+P0(535) 15; B5+P{0, 1}(703) 60; B1 15; B3 1"},
    {5, "B3 15; B1 45; B8+P0(703) 45; B4 15; B0 35; B5 30; B1 30; B6 1"},
    // The last step's pickup sits over its block, where a jump collects it.
    {6, "B1 40; B1 40; B6 40; B1 20; B5+P{0, 1}(535) 1"},
    {7, "B1 45; B1 45; B1 45; B6 1"},
    {8, "P0(695) 30; B6+P0(695) 45; B2 45; B6+P0(535) 1"},
    {9, "B5 45; B6+P{0, 1}(535) 45; B5 50; B2 1"},
    {10, "B0 15; B2 15; B3 15; B6 15; B6 15; B6 15; B6 15; B6 15; B6 15; B6+P3(535) 15; B5 1"},
    {11, "B4 45; B2 45; B4 15; P4(705) 1"},
    {12, "B4 60; P2(705) 45; B0 15; H0 15; H0 15; H0 15; H0 15; H0 15; H0 15; H0 15; H0 60; B5 60; H0 1"},
    {13, "B4 60; P2(705) 15; B4 45; B2 50; H1 15"},
    {14, "P4(705) 60; B5 40; B3 45; B5+P1(435) 50; B1 50; B3 45; B5 50; B6 15; B6 15; B5+P1(435) 55; B4 15; "
         "P1(699) 15; B6 40; B3 15; B5 15"},
    {15, "B5 60; B1 15; B2 15; B3 15; H0 50; B5 1"},
    {16, "B6 15; B6 15; B6 15; B6 15; B6+P0(550) 45; B6 15; B6 15; B6 15; B6 15; B6+P0(700) 15"},
    {17, "P1(690) 45; H0 45; B5+P1(690) 45; B6+P1(690)+P{2, 3, 4}(490) 45; B6+P0(550) 45; B6 60; P1(690) 45; "
         "B4 50; P1(690) 50; B4 1"},
    {18, "B4 60; B5 60; B4 60; B5 60; B4 60; B5 1"},
    {19, "P0(690) 15; B4 45; B6 45; B5+P1(1632, 485) 50; B6 50; B0 15; B6 50; B5 60; B3 45; B6 55; P0(690) 15; "
         "B4 1"},
    {20, "E 1"},
    {21, "B{0, 1, 2} 60; E 1"},
    {22, "B{5, 6, 7} 60; E 1"},
    {23, "E 60; B{5, 6, 7} 1"},
    {24, "B4 60; P2(705) 15; B4 45; B2 50; H1 1"},
    {25, "B4 60; P2(705) 45; B0 15; H0 15; H0 15; H0 15; H0 15; H0 15; B4 1"},
}};
// clang-format on

// The simple patterns: one obstacle a step (pattern -5: one pickup), its type and delay drawn
// from these lists.
struct SimpleStep {
    // Rows with the same number become the steps of one pattern, in the order they stand here: -3
    // has four rows and so four steps.
    int pattern;
    std::vector<int> types;
    std::vector<int> delays;
};
const std::vector<SimpleStep>& simple_steps() {
    static const std::vector<SimpleStep> rows{
        {-1, {0, 1, 2}, {70, 80}},     {-1, {0, 1, 2, 3}, {1}},         {-2, {5, 6, 7}, {70, 80}},
        {-2, {0, 5, 6, 7, 8}, {1}},    {-3, {0, 1, 2}, {70, 80}},       {-3, {0, 1, 2}, {70, 80}},
        {-3, {0, 1, 2, 3}, {1}},       {-4, {0, 1, 2, 3, 4}, {70, 80}}, {-4, {5, 6, 7}, {70, 80}},
        {-4, {0, 1, 2, 5, 6, 7}, {1}}, {-5, {0, 1, 2, 3, 4}, {1}},
    };
    return rows;
}
constexpr double kSimplePickupY = 705;

// --- reading the designer's notation. The first fault stops the reading and is said in `why`.
struct Reader {
    std::string_view s;
    std::size_t i = 0;
    std::string why;
    // The result is false every time, so a caller can report and leave in one expression. The
    // place given is where the cursor stands, which for an unknown spawn letter is one past it.
    bool fail(const char* what) {
        if (why.empty()) why = std::string(what) + " at " + std::to_string(i) + " in \"" + std::string(s) + "\"";
        return false;
    }
    void skip() {
        while (i < s.size() && s[i] == ' ') ++i;
    }
    // Spaces are passed over even when the character is not there, but nothing else is consumed,
    // so a failed call serves as a test for an optional separator.
    bool eat(char c) {
        skip();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // The sign and digits are measured first, and the conversion must then use exactly that
    // stretch. No digits, a lone '-' and a value too large for an int all fail.
    bool number(int& n) {
        skip();
        const std::size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        const auto [end, ec] = std::from_chars(s.data() + start, s.data() + i, n);
        return (ec == std::errc() && end == s.data() + i) || fail("a number expected");
    }
    // Adds one value for "5" and three for "{2, 3, 4}". Empty braces fail, as a number must follow
    // the brace, so a list that reads is never empty; the draw at the spawn depends on that.
    bool choice(std::vector<int>& values) {
        int v = 0;
        if (!eat('{')) {
            if (!number(v)) return false;
            values.push_back(v);
            return true;
        }
        do {
            if (!number(v)) return false;
            values.push_back(v);
        } while (eat(','));
        return eat('}') || fail("'}' expected");
    }
};

bool read_spawn(Reader& r, PatternSpawn& sp) {
    // The default place stands for blocks and hazards; a pickup replaces its y, or both
    // coordinates.
    sp.x = kSpawnX;
    sp.y = kSpawnY;
    r.skip();
    if (r.i >= r.s.size()) return r.fail("a spawn expected");
    const char tag = r.s[r.i++];
    if (tag == 'E') {
        sp.kind = PatternSpawn::Kind::enemy;
        // An enemy takes no type list, so its types stay empty.
        return true;
    }
    if (tag != 'B' && tag != 'H' && tag != 'P') return r.fail("an unknown spawn");
    sp.kind = tag == 'B'   ? PatternSpawn::Kind::stone_block
              : tag == 'H' ? PatternSpawn::Kind::hazard
                           : PatternSpawn::Kind::pickup;
    if (!r.choice(sp.types)) return false;
    if (sp.kind != PatternSpawn::Kind::pickup) return true;
    if (!r.eat('(')) return r.fail("a pickup needs its place");
    int a = 0, b = 0;
    if (!r.number(a)) return false;
    // Only the comma tells what the first number was: "(703)" is a height and keeps the default x,
    // while "(1632, 485)" is x and then y.
    if (r.eat(',')) {
        if (!r.number(b)) return false;
        sp.x = a;
        sp.y = b;
    } else {
        sp.y = a;
    }
    return r.eat(')') || r.fail("')' expected");
}
}  // namespace

bool read_pattern_text(std::string_view text, Pattern& out, std::string& why) {
    out.steps.clear();
    Reader r{text, 0, {}};
    const auto failed = [&] {
        why = r.why;
        out.steps.clear();
        return false;
    };
    // "B6+P0(535) 65; B6 15" gives a step of two spawns with delay 65, then a step of one with
    // delay 15. Each ';' must be followed by another step, so a trailing one is a fault, and so is
    // an empty text.
    do {
        PatternStep step;
        do {
            if (!read_spawn(r, step.spawns.emplace_back())) return failed();
        } while (r.eat('+'));
        int delay = 0;
        if (!r.number(delay)) return failed();
        step.delays.push_back(delay);
        out.steps.push_back(std::move(step));
    } while (r.eat(';'));
    r.skip();
    // Reached when a delay is followed by something other than ';', as in "B5 45 B1". Without this
    // check the rest of the text would be dropped silently.
    if (r.i != text.size()) {
        r.fail("';' expected");
        return failed();
    }
    return true;
}

namespace {
std::vector<Pattern> build() {
    std::vector<Pattern> all;
    // Numbers go up from -5 so that each pattern lands at its number plus 5, with the designed
    // rows continuing from position 5.
    for (int n = -5; n <= -1; ++n) {
        Pattern p;
        p.number = n;
        for (const SimpleStep& s : simple_steps()) {
            if (s.pattern != n) continue;
            PatternSpawn sp;
            // The obstacle kind is left open here, because the difficulty is known only when the
            // step is spawned.
            sp.kind = n == -5 ? PatternSpawn::Kind::pickup : PatternSpawn::Kind::obstacle;
            sp.types = s.types;
            sp.x = kSpawnX;
            sp.y = n == -5 ? kSimplePickupY : kSpawnY;
            p.steps.push_back({{sp}, s.delays});
        }
        all.push_back(std::move(p));
    }
    // A row that does not read stands with no steps, which spawns nothing and which the test of
    // every pattern's timing finds.
    for (const DesignedRow& row : kDesigned) {
        Pattern& p = all.emplace_back();
        p.number = row.number;
        std::string why;
        if (!read_pattern_text(row.steps, p, why)) p.steps.clear();
    }
    return all;
}
}  // namespace

// Pattern -5 is at position 0, pattern 0 at 5 and pattern 25 at 30; a number outside that range
// gives null. The list does not change once built, so the pointer stays good for the rest of the
// program.
const Pattern* pattern(int number) {
    static const std::vector<Pattern> all = build();
    const int index = number + 5;
    if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<std::size_t>(index)];
}
