/*
 * Reads the world settings from INI text and writes them back, the seeds as one string of decimal
 * numbers parted by spaces. Reading drops what it can't use: a malformed install id becomes empty,
 * which the client replaces with a fresh one once the switch is on, and a bad seed is skipped
 * without losing the others.
 */
#include "online/world_settings.h"

#include <charconv>

#include "engine/ini.h"

namespace {
constexpr const char* kSection = "world";
// Seeds are below 2^53, as JavaScript reads numbers exactly.
constexpr std::uint64_t kSeedLimit = 1ULL << 53;

bool hex_id(std::string_view id) {
    if (id.size() != 32) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::vector<std::uint64_t> seeds_of(std::string_view text) {
    std::vector<std::uint64_t> seeds;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        std::uint64_t s = 0;
        const auto r = std::from_chars(word.data(), word.data() + word.size(), s);
        // The number must fill the word: "12x" parses as 12 but stops at the x, short of the end,
        // and is dropped. The empty word between two spaces fails to parse.
        if (r.ec == std::errc() && r.ptr == word.data() + word.size() && s > 0 && s < kSeedLimit) seeds.push_back(s);
    }
    return seeds;
}
}  // namespace

WorldSettings WorldSettings::read(std::string_view text) {
    const engine::Ini ini = engine::Ini::parse(text);
    WorldSettings s;
    s.on = ini.number(kSection, "on", 0) == 1;
    s.name = ini.string(kSection, "name", "");
    s.install = ini.string(kSection, "install", "");
    if (!hex_id(s.install)) s.install.clear();
    s.seeds = seeds_of(ini.string(kSection, "seeds", ""));
    return s;
}

std::string WorldSettings::text() const {
    engine::Ini ini;
    ini.set_number(kSection, "on", on ? 1 : 0);
    ini.set_string(kSection, "name", name);
    ini.set_string(kSection, "install", install);
    std::string list;
    for (const std::uint64_t s : seeds) list += (list.empty() ? "" : " ") + std::to_string(s);
    ini.set_string(kSection, "seeds", list);
    return ini.text();
}
