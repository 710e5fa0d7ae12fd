/*
 * Flattens a Globals into section, key and value rows by walking constant tables of member
 * pointers, so a further plain field is a matter of one table entry. saved_numbers and saved_texts
 * build typed rows that also carry the value a missing key reads as. saved_values joins both into
 * strings, numbers before texts, and saved_value searches those strings. Row order follows slot
 * index and then table order, so two states with equally many slots and scores line up row by row.
 */
#include "save_layout.h"

#include <charconv>

namespace {
struct SlotNumber {
    const char* key;
    double HatSlot::*field;
    double fallback;
};
// One row set per hat slot. The fallbacks are not all zero: a slot without these keys reads as
// level 1 with maxexp 100.
constexpr SlotNumber kSlotNumbers[] = {
    {"inuse", &HatSlot::inuse, 0},     {"itemid", &HatSlot::itemid, 0}, {"sprite", &HatSlot::sprite, 0},
    {"price", &HatSlot::price, 0},     {"rarity", &HatSlot::rarity, 0}, {"exp", &HatSlot::exp, 0},
    {"maxexp", &HatSlot::maxexp, 100}, {"level", &HatSlot::level, 1},   {"ears", &HatSlot::ears, 0}};

struct SlotText {
    const char* key;
    std::string HatSlot::*field;
    const char* fallback;
};
constexpr SlotText kSlotTexts[] = {{"info", &HatSlot::info, "Oops! No info for you! Ha!"},
                                   {"name", &HatSlot::name, "Hat and mr.nobody!"},
                                   {"set", &HatSlot::set, "Loser set!"}};

struct LoneNumber {
    const char* section;
    const char* key;
    double Globals::*field;
    double fallback;
};
// Keys that occur once in the file. Key and field names can differ: "activehatsprite" is held in
// equippedhat and "activehatID" in equippeditem, so match by row and not by name.
constexpr LoneNumber kLoneNumbers[] = {{"equipped", "activehat", &Globals::activehat, 0},
                                       {"equipped", "activehatsprite", &Globals::equippedhat, 70},
                                       {"equipped", "activehatID", &Globals::equippeditem, 0},
                                       {"points", "best", &Globals::bestpoints, 0},
                                       {"money", "cash", &Globals::cash, 0},
                                       {"level", "rank", &Globals::rank, 0},
                                       {"level", "rankexp", &Globals::rankexp, 0},
                                       {"level", "rankmaxexp", &Globals::rankmaxexp, 0},
                                       {"hcodes", "freehat", &Globals::freehat, 0},
                                       {"hcodes", "quillmar", &Globals::quillmar, 0},
                                       {"hcodes", "zorvel", &Globals::zorvel, 0},
                                       {"hcodes", "bandaid", &Globals::bandaid, 0},
                                       {"hcodes", "randombox", &Globals::randombox, 0}};

// With no precision given, to_chars writes the fewest digits that read back as the same double:
// 700.0 gives "700" and 0.1 gives "0.1". It adds no terminator, so the returned end pointer bounds
// the string. The longest double takes 24 characters, which fits the 32.
std::string shortest(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}
}  // namespace

std::vector<SavedNumber> saved_numbers(const Globals& g) {
    std::vector<SavedNumber> rows;
    for (std::size_t i = 0; i < g.hatslot.size(); ++i)
        for (const SlotNumber& n : kSlotNumbers)
            rows.push_back({"items" + std::to_string(i), n.key, n.fallback, g.hatslot[i].*n.field});
    for (const LoneNumber& n : kLoneNumbers) rows.push_back({n.section, n.key, n.fallback, g.*n.field});
    for (std::size_t i = 0; i < g.score_array.size(); ++i) {
        const ScoreRow& r = g.score_array[i];
        rows.push_back({"highscore" + std::to_string(i), "points", 0, r.points});
        rows.push_back({"highscore" + std::to_string(i), "time", 0, r.time});
    }
    return rows;
}

std::vector<SavedText> saved_texts(const Globals& g) {
    std::vector<SavedText> rows;
    for (std::size_t i = 0; i < g.hatslot.size(); ++i)
        for (const SlotText& t : kSlotTexts)
            rows.push_back({"items" + std::to_string(i), t.key, t.fallback, g.hatslot[i].*t.field});
    for (std::size_t i = 0; i < g.score_array.size(); ++i)
        rows.push_back({"highscore" + std::to_string(i), "name", "Tulvi", g.score_array[i].name});
    return rows;
}

std::vector<std::string> saved_values(const Globals& g) {
    std::vector<std::string> rows;
    for (const SavedNumber& n : saved_numbers(g)) rows.push_back(n.section + "." + n.key + "=" + shortest(n.value));
    for (const SavedText& t : saved_texts(g)) rows.push_back(t.section + "." + t.key + "=" + t.value);
    return rows;
}

std::string saved_value(const Globals& g, const std::string& section_key) {
    // The "=" belongs to the prefix so that "level.rank" cannot match the row "level.rankexp=0".
    // Only the start of a row is compared, and a value holding "=" itself comes back whole.
    const std::string prefix = section_key + "=";
    for (const std::string& row : saved_values(g))
        if (row.rfind(prefix, 0) == 0) return row.substr(prefix.size());
    return "(none)";
}
