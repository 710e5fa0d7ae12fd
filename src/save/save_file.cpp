#include "save/save_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/room_state.h"
#include "boot/session.h"
#include "engine/ini.h"
#include "engine/storage.h"
#include "hats/inventory.h"

namespace {
std::string slot_section(int i) { return "items" + std::to_string(i); }
std::string score_section(int i) { return "highscore" + std::to_string(i); }

// A key of a numbered section (an inventory slot, a highscore row): a number or a text of the
// row, and what a file without the key reads as. In the order the file lists them.
template <class Row>
struct RowKey {
    const char* key;
    double Row::*number;
    std::string Row::*text;
    double missing;
    const char* missing_text;
};
constexpr RowKey<HatSlot> kSlotKeys[] = {
    {"inuse", &HatSlot::inuse, nullptr, 0, nullptr},
    {"itemid", &HatSlot::itemid, nullptr, 0, nullptr},
    {"sprite", &HatSlot::sprite, nullptr, 0, nullptr},
    {"price", &HatSlot::price, nullptr, 0, nullptr},
    {"rarity", &HatSlot::rarity, nullptr, 0, nullptr},
    {"info", nullptr, &HatSlot::info, 0, "Oops! No info for you! Ha!"},
    {"exp", &HatSlot::exp, nullptr, 0, nullptr},
    {"maxexp", &HatSlot::maxexp, nullptr, 100, nullptr},
    {"level", &HatSlot::level, nullptr, 1, nullptr},
    {"ears", &HatSlot::ears, nullptr, 0, nullptr},
    {"name", nullptr, &HatSlot::name, 0, "Hat and mr.nobody!"},
    {"set", nullptr, &HatSlot::set, 0, "Loser set!"},
};
constexpr RowKey<ScoreRow> kScoreKeys[] = {
    {"name", nullptr, &ScoreRow::name, 0, "Tulvi"},
    {"points", &ScoreRow::points, nullptr, 0, nullptr},
    {"time", &ScoreRow::time, nullptr, 0, nullptr},
};

// A number of the process-wide state the file keeps: where, what a new game starts with, and
// what a file without the key reads as (the two differ for the rank's threshold).
struct GlobalKey {
    const char* section;
    const char* key;
    double Globals::*value;
    double fresh, missing;
};
constexpr GlobalKey kProgressKeys[] = {
    {"equipped", "activehat", &Globals::activehat, 0, 0},
    {"equipped", "activehatsprite", &Globals::equippedhat, kNoHatSprite, kNoHatSprite},
    {"equipped", "activehatID", &Globals::equippeditem, 0, 0},
    {"points", "best", &Globals::bestpoints, 0, 0},
    {"money", "cash", &Globals::cash, 0, 0},
    {"level", "rank", &Globals::rank, 0, 0},
    {"level", "rankexp", &Globals::rankexp, 0, 0},
    {"level", "rankmaxexp", &Globals::rankmaxexp, 100, 0},
};
// The redeem-code flags, written only at a room start.
constexpr GlobalKey kCodeKeys[] = {
    {"hcodes", "freehat", &Globals::freehat, 0, 0},     {"hcodes", "quillmar", &Globals::quillmar, 0, 0},
    {"hcodes", "zorvel", &Globals::zorvel, 0, 0},       {"hcodes", "bandaid", &Globals::bandaid, 0, 0},
    {"hcodes", "randombox", &Globals::randombox, 0, 0},
};

template <class Row, std::size_t N>
void read_row(const engine::Ini& ini, const std::string& sec, Row& r, const RowKey<Row> (&keys)[N]) {
    for (const RowKey<Row>& k : keys) {
        if (k.number)
            r.*k.number = ini.number(sec, k.key, k.missing);
        else
            r.*k.text = ini.string(sec, k.key, k.missing_text);
    }
}

template <class Row, std::size_t N>
void write_row(engine::Ini& ini, const std::string& sec, const Row& r, const RowKey<Row> (&keys)[N]) {
    for (const RowKey<Row>& k : keys) {
        if (k.number)
            ini.set_number(sec, k.key, r.*k.number);
        else
            ini.set_string(sec, k.key, r.*k.text);
    }
}

// The rank is a rung of the ladder, 0 to 32, and everything that shows or rewards it may take it
// as one. A damaged or hand-edited file can hold any number, so the reader puts it back on the
// ladder: below 0 reads as 0, above 32 as 32, a fraction rounds down. This is the one clamp;
// every other number reads as stored, or as its missing-key default when it is not a finite
// number (nan, inf, 1e999, 0x10, words).
double on_the_ladder(double rank) { return std::clamp(std::floor(rank), 0.0, kTopRank); }

void new_game(Globals& g) {
    g.hatslot.fill(HatSlot{});
    g.score_array.fill(ScoreRow{});
    for (const GlobalKey& k : kProgressKeys) g.*k.value = k.fresh;
    for (const GlobalKey& k : kCodeKeys) g.*k.value = k.fresh;
}

void read_from(const engine::Ini& ini, Globals& g) {
    for (int i = 0; i < kInventorySlots; ++i)
        read_row(ini, slot_section(i), g.hatslot[static_cast<std::size_t>(i)], kSlotKeys);
    for (const GlobalKey& k : kProgressKeys) g.*k.value = ini.number(k.section, k.key, k.missing);
    g.rank = on_the_ladder(g.rank);
    for (int i = 0; i < kScoreRows; ++i)
        read_row(ini, score_section(i), g.score_array[static_cast<std::size_t>(i)], kScoreKeys);
    for (const GlobalKey& k : kCodeKeys) g.*k.value = ini.number(k.section, k.key, k.missing);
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
    for (int i = 0; i < kInventorySlots; ++i)
        write_row(ini, slot_section(i), g.hatslot[static_cast<std::size_t>(i)], kSlotKeys);
    // A case still rolling is not paid for yet as far as the file goes: it holds either the
    // case's coins or its prize, never neither.
    const RoomState* c = RoomState::of(s.game());
    const double unpaid = c && c->caseopening == RoomState::kCaseRolling ? c->casepaid : 0;
    for (const GlobalKey& k : kProgressKeys)
        ini.set_number(k.section, k.key, g.*k.value + (k.value == &Globals::cash ? unpaid : 0));
    if (with_codes)
        for (const GlobalKey& k : kCodeKeys) ini.set_number(k.section, k.key, g.*k.value);
    store(s.game().storage(), ini);
}

void save_on_quit(Session& s) {
    if (s.started()) save_write_progress(s, true);
}

void save_write_highscores(Session& s) {
    const Globals& g = s.globals();
    engine::Ini ini = open_file(s.game().storage());
    for (int i = 0; i < kScoreRows; ++i)
        write_row(ini, score_section(i), g.score_array[static_cast<std::size_t>(i)], kScoreKeys);
    store(s.game().storage(), ini);
}
