#include "save/save_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/session.h"
#include "engine/ini.h"
#include "engine/storage.h"
#include "hats/inventory.h"

namespace {
std::string slot_section(int i) { return "items" + std::to_string(i); }
std::string score_section(int i) { return "highscore" + std::to_string(i); }

struct CodeFlag {
    const char* key;
    double Globals::*flag;
};
constexpr CodeFlag kCodes[] = {{"freehat", &Globals::freehat},
                               {"quillmar", &Globals::quillmar},
                               {"zorvel", &Globals::zorvel},
                               {"bandaid", &Globals::bandaid},
                               {"randombox", &Globals::randombox}};

// The rank is a rung of the ladder, 0 to 32, and everything that shows or rewards it may take it
// as one. A damaged or hand-edited file can hold any number, so the reader puts it back on the
// ladder: below 0 reads as 0, above 32 as 32, a fraction rounds down. This is the one clamp;
// every other number reads as stored, or as its missing-key default when it is not a finite
// number (nan, inf, 1e999, 0x10, words).
double on_the_ladder(double rank) { return std::clamp(std::floor(rank), 0.0, kTopRank); }

void new_game(Globals& g) {
    g.hatslot.fill(HatSlot{});
    g.activehat = 0;
    g.equippedhat = kNoHatSprite;
    g.equippeditem = 0;
    g.bestpoints = 0;
    g.cash = 0;
    g.rank = 0;
    g.rankexp = 0;
    g.rankmaxexp = 100;
    g.score_array.fill(ScoreRow{});
    for (const CodeFlag& c : kCodes) g.*c.flag = 0;
}

void read_from(const engine::Ini& ini, Globals& g) {
    for (int i = 0; i < kInventorySlots; ++i) {
        const std::string sec = slot_section(i);
        HatSlot& s = g.hatslot[static_cast<std::size_t>(i)];
        s.inuse = ini.number(sec, "inuse", 0);
        s.itemid = ini.number(sec, "itemid", 0);
        s.sprite = ini.number(sec, "sprite", 0);
        s.price = ini.number(sec, "price", 0);
        s.rarity = ini.number(sec, "rarity", 0);
        s.info = ini.string(sec, "info", "Oops! No info for you! Ha!");
        s.exp = ini.number(sec, "exp", 0);
        s.maxexp = ini.number(sec, "maxexp", 100);
        s.level = ini.number(sec, "level", 1);
        s.ears = ini.number(sec, "ears", 0);
        s.name = ini.string(sec, "name", "Hat and mr.nobody!");
        s.set = ini.string(sec, "set", "Loser set!");
    }
    g.activehat = ini.number("equipped", "activehat", 0);
    g.equippedhat = ini.number("equipped", "activehatsprite", kNoHatSprite);
    g.equippeditem = ini.number("equipped", "activehatID", 0);
    g.bestpoints = ini.number("points", "best", 0);
    g.cash = ini.number("money", "cash", 0);
    g.rank = on_the_ladder(ini.number("level", "rank", 0));
    g.rankexp = ini.number("level", "rankexp", 0);
    g.rankmaxexp = ini.number("level", "rankmaxexp", 0);
    for (int i = 0; i < kScoreRows; ++i) {
        const std::string sec = score_section(i);
        ScoreRow& r = g.score_array[static_cast<std::size_t>(i)];
        r.name = ini.string(sec, "name", "Tulvi");
        r.points = ini.number(sec, "points", 0);
        r.time = ini.number(sec, "time", 0);
    }
    for (const CodeFlag& c : kCodes) g.*c.flag = ini.number("hcodes", c.key, 0);
}

// Each write starts from the file as stored, so sections it does not set keep their values.
engine::Ini open_file(engine::Storage* storage) {
    if (!storage) return {};
    const auto text = storage->read(kSaveFile);
    return text ? engine::Ini::parse(*text) : engine::Ini{};
}

void store(engine::Storage* storage, const engine::Ini& ini) {
    // A failed write leaves the game running on what it holds in memory; the platform's storage
    // tells the player.
    if (storage) storage->write(kSaveFile, ini.text());
}
}  // namespace

void save_read(Session& s) {
    Globals& g = s.globals();
    engine::Storage* storage = s.game().storage();
    const auto text = storage ? storage->read(kSaveFile) : std::nullopt;
    if (text) {
        read_from(engine::Ini::parse(*text), g);
        // An altered file may name hats that are not, or wear one it does not own.
        tidy_inventory(g);
    } else {
        new_game(g);
    }
}

void save_write_progress(Session& s, bool with_codes) {
    const Globals& g = s.globals();
    engine::Ini ini = open_file(s.game().storage());
    for (int i = 0; i < kInventorySlots; ++i) {
        const std::string sec = slot_section(i);
        const HatSlot& h = g.hatslot[static_cast<std::size_t>(i)];
        ini.set_number(sec, "inuse", h.inuse);
        ini.set_number(sec, "itemid", h.itemid);
        ini.set_number(sec, "sprite", h.sprite);
        ini.set_number(sec, "price", h.price);
        ini.set_number(sec, "rarity", h.rarity);
        ini.set_string(sec, "info", h.info);
        ini.set_number(sec, "exp", h.exp);
        ini.set_number(sec, "maxexp", h.maxexp);
        ini.set_number(sec, "level", h.level);
        ini.set_number(sec, "ears", h.ears);
        ini.set_string(sec, "name", h.name);
        ini.set_string(sec, "set", h.set);
    }
    ini.set_number("equipped", "activehat", g.activehat);
    ini.set_number("equipped", "activehatsprite", g.equippedhat);
    ini.set_number("equipped", "activehatID", g.equippeditem);
    ini.set_number("points", "best", g.bestpoints);
    ini.set_number("money", "cash", g.cash);
    ini.set_number("level", "rank", g.rank);
    ini.set_number("level", "rankexp", g.rankexp);
    ini.set_number("level", "rankmaxexp", g.rankmaxexp);
    if (with_codes)
        for (const CodeFlag& c : kCodes) ini.set_number("hcodes", c.key, g.*c.flag);
    store(s.game().storage(), ini);
}

void save_write_highscores(Session& s) {
    const Globals& g = s.globals();
    engine::Ini ini = open_file(s.game().storage());
    for (int i = 0; i < kScoreRows; ++i) {
        const std::string sec = score_section(i);
        const ScoreRow& r = g.score_array[static_cast<std::size_t>(i)];
        ini.set_string(sec, "name", r.name);
        ini.set_number(sec, "points", r.points);
        ini.set_number(sec, "time", r.time);
    }
    store(s.game().storage(), ini);
}
