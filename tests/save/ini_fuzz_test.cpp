#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <random>

#include "engine/ini.h"
#include "fixture.h"
#include "hats/hat_catalogue.h"
#include "save/save_file.h"
#include "save_layout.h"
#include "save_session.h"
#include "tricky_texts.h"

// The save reader against damaged files: a fixed seed and a fixed number of rounds (a few
// seconds in the sanitized build), each a file damaged afresh or damaged further, read at boot
// and then saved over, as the game does.
namespace {
using Rng = std::mt19937_64;
constexpr std::uint64_t kSeed = 0x5eed5a7e;
constexpr int kRounds = 300;
constexpr std::size_t kPool = 16;        // damaged files kept to damage further
constexpr std::size_t kLongest = 60000;  // a file is cut back to this, so rounds stay quick

// Values a number key may meet: not numbers, not finite, beyond a double, in forms the game
// never writes, ranks off the ladder, and a few good ones among them.
const char* const kBadValues[] = {"nan",    "-nan",   "NaN",      "inf",    "-inf",  "infinity", "1e999", "-1e999",
                                  "1e-400", "4e-320", "-0",       "0x1F",   "0X10",  "-5",       "-1",    "33",
                                  "32.5",   "2.9",    "1e300",    "-1e300", "+1",    ".5",       "5.",    "1e",
                                  "--1",    "1,5",    "\xd9\xa3", "12abc",  "\"7\"", "\"\"",     "\"",    "\\",
                                  "\"\\\"", "",       " ",        "1e+5",   "-.5e-2"};

std::size_t pick(Rng& rng, std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng) : 0; }

// The start of a random line of `t` (or its end).
std::size_t line_start(const std::string& t, Rng& rng) {
    const std::size_t at = t.rfind('\n', pick(rng, t.size() + 1));
    return at == std::string::npos ? 0 : at + 1;
}

std::string line_at(const std::string& t, std::size_t from) {
    const std::size_t end = t.find('\n', from);
    return t.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
}

// Each mutation is one kind of damage a save file meets: a disk's garbage, a write cut short,
// an editor's line ends, a hand edit.
void mutate(std::string& t, Rng& rng) {
    switch (pick(rng, 10)) {
        case 0:  // random bytes overwritten
            for (std::size_t k = 1 + pick(rng, 8); k-- > 0 && !t.empty();)
                t[pick(rng, t.size())] = static_cast<char>(pick(rng, 256));
            break;
        case 1: {  // binary garbage put in
            std::string g(pick(rng, 64), '\0');
            for (char& c : g) c = static_cast<char>(pick(rng, 256));
            t.insert(pick(rng, t.size() + 1), g);
            break;
        }
        case 2:  // cut short, mid-line
            t.resize(pick(rng, t.size() + 1));
            break;
        case 3: {  // a line again, elsewhere: duplicate keys and sections
            const std::string line = line_at(t, line_start(t, rng));
            t.insert(line_start(t, rng), line);
            break;
        }
        case 4: {  // a whole section again, elsewhere, under the same name
            const std::size_t from = t.find('[', pick(rng, t.size() + 1));
            if (from == std::string::npos) break;
            const std::size_t to = t.find("\n[", from);
            t.insert(line_start(t, rng), t.substr(from, to == std::string::npos ? std::string::npos : to - from + 1));
            break;
        }
        case 5:  // NUL bytes
            t.insert(pick(rng, t.size() + 1), std::string(1 + pick(rng, 3), '\0'));
            break;
        case 6:  // line ends turned into a lone \r, or a \r put in anywhere
            for (std::size_t k = 1 + pick(rng, 6); k-- > 0;) {
                const std::size_t at = t.find('\n', pick(rng, t.size() + 1));
                if (at != std::string::npos)
                    t[at] = '\r';
                else
                    t.insert(pick(rng, t.size() + 1), "\r");
            }
            break;
        case 7: {  // a very long line, as a value or on its own
            const std::string body(1000 + pick(rng, 20000), static_cast<char>('!' + pick(rng, 90)));
            t.insert(line_start(t, rng), (pick(rng, 2) ? "name=" : "") + body + "\n");
            break;
        }
        case 8:  // a tricky text in a random place
            t.insert(pick(rng, t.size() + 1), tricky_texts()[pick(rng, tricky_texts().size())].text);
            break;
        default: {  // a value swapped for a bad number
            const std::size_t eq = t.find('=', pick(rng, t.size() + 1));
            if (eq == std::string::npos) break;
            const std::size_t end = std::min(t.find('\n', eq), t.size());
            t.replace(eq + 1, end - eq - 1, kBadValues[pick(rng, std::size(kBadValues))]);
        }
    }
    if (t.size() > kLongest) t.resize(kLongest);
}

// A number as the game writes one: an optional minus, digits with an optional point, an
// optional exponent, the whole value (inside one optional pair of quotes); finite and inside a
// double's range. Written out here apart from the reader, so the fuzz can say what each stored
// value must read as.
std::optional<double> as_written(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
        return i - from;
    };
    if (i < v.size() && v[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < v.size() && v[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    const std::size_t exponent = i;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < v.size() && (v[i] == '-' || v[i] == '+')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != v.size()) return std::nullopt;
    const std::string s(v);
    const double d = std::strtod(s.c_str(), nullptr);
    const bool underflow = d == 0 && s.find_first_of("123456789") < exponent;  // 1e-400
    if (!std::isfinite(d) || underflow) return std::nullopt;
    return d == 0 ? 0 : d;
}

double rank_on_the_ladder(double r) { return std::clamp(std::floor(r), 0.0, 32.0); }

// How often each "[section]" header and each "section.key" line stands in the text.
std::map<std::string, int> count_lines(const std::string& text) {
    std::map<std::string, int> seen;
    std::string section;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            ++seen[line];
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            ++seen[section + "." + line.substr(0, eq)];
        }
    }
    return seen;
}

// Every slot names a hat of the catalogue with the catalogue's numbers, or is empty; the worn
// hat is one of them, or none.
void expect_a_sound_inventory(const Globals& g) {
    bool worn_owned = false;
    for (const HatSlot& s : g.hatslot) {
        if (s.itemid == 0) continue;
        ASSERT_TRUE(s.itemid >= 1 && s.itemid <= 57 && s.itemid == std::floor(s.itemid)) << s.itemid;
        HatRecord h;
        hat_stats(s.itemid, h);
        EXPECT_EQ(s.sprite, h.itemsprite);
        EXPECT_EQ(s.price, h.itemprice);
        EXPECT_EQ(s.rarity, h.itemrarity);
        EXPECT_EQ(s.ears, h.showears);
        EXPECT_TRUE(s.exp >= 0 && s.maxexp >= 0 && s.level >= 0);
        EXPECT_TRUE(s.inuse == 0 || s.inuse == 1);
        worn_owned = worn_owned || s.itemid == g.equippeditem;
    }
    if (g.equippeditem != 0) {
        EXPECT_TRUE(worn_owned) << "worn but not owned: " << g.equippeditem;
    } else {
        EXPECT_EQ(g.equippedhat, kNoHatSprite);
        EXPECT_EQ(g.activehat, 0);
    }
}

void save_everything(SaveSession& game) {
    save_write_progress(game.session, true);
    save_write_highscores(game.session);
}

// One damaged file through the boot read and the saves after it.
void check(const std::string& damaged) {
    MemoryStorage files;
    files.files[kSaveFile] = damaged;
    SaveSession game(files);
    save_read(game.session);

    const engine::Ini stored = engine::Ini::parse(damaged);
    expect_a_sound_inventory(game.g());
    for (const SavedNumber& n : saved_numbers(game.g())) {
        // The inventory and the worn hat are brought to a sound state after reading: their
        // numbers are checked for that instead.
        if (n.section.rfind("items", 0) == 0 || n.section == "equipped") continue;
        const auto raw = stored.get(n.section, n.key);
        const std::optional<double> number = raw ? as_written(*raw) : std::nullopt;
        double expected = number.value_or(n.fallback);
        if (n.section == "level" && n.key == std::string("rank")) expected = rank_on_the_ladder(expected);
        EXPECT_EQ(n.value, expected) << "[" << n.section << "] " << n.key << "=" << raw.value_or("(missing)");
    }

    save_everything(game);
    const std::string clean = files.files[kSaveFile];
    const std::map<std::string, int> lines = count_lines(clean);
    const auto once = [&](const std::string& name) {
        const auto it = lines.find(name);
        EXPECT_EQ(it == lines.end() ? 0 : it->second, 1) << name;
    };
    for (const SavedNumber& n : saved_numbers(game.g())) {
        once("[" + n.section + "]");
        once(n.section + "." + n.key);
    }
    for (const SavedText& t : saved_texts(game.g())) {
        once("[" + t.section + "]");
        once(t.section + "." + t.key);
    }

    MemoryStorage copy;
    copy.files[kSaveFile] = clean;
    SaveSession next_boot(copy);
    save_read(next_boot.session);
    EXPECT_TRUE(saved_values(next_boot.g()) == saved_values(game.g())) << "the saved file reads back otherwise";

    save_everything(game);
    EXPECT_TRUE(files.files[kSaveFile] == clean) << "a second save changed the file";
}

// Files to start from: one the game wrote, the same with every number gone bad, one edited by
// hand on another system, and none at all.
std::vector<std::string> first_files() {
    MemoryStorage files;
    SaveSession game(files);
    save_read(game.session);
    for (std::size_t i = 0; i < game.g().score_array.size(); ++i) {
        const double n = static_cast<double>(i);
        game.g().score_array[i] = {tricky_texts()[i].text, 1000 - n, 60 + n};
        game.g().hatslot[i].info = tricky_texts()[i + 10].text;
    }
    game.g().rank = 12;
    game.g().cash = 1234.5;
    save_everything(game);
    const std::string written = files.files[kSaveFile];

    std::string gone_bad = written;
    std::size_t bad = 0;
    for (std::size_t eq = gone_bad.find('='); eq != std::string::npos; eq = gone_bad.find('=', eq + 1)) {
        const std::size_t end = gone_bad.find('\n', eq);
        if (gone_bad[eq + 1] == '"') continue;
        gone_bad.replace(eq + 1, end - eq - 1, kBadValues[bad++ % std::size(kBadValues)]);
    }

    const std::string by_hand =
        "; kept by hand\r\n[level]\r\nrank = 40\r\n[level]\r\nrank=-3\r\nrankexp = 7 \r\n"
        "[items0]\r\nname = unquoted \\ text\r\ninfo=\"never closed\r\nstray line\r\n"
        "=no key\r\n[hcodes]\nfreehat=1\nfreehat=nan\n[]\nx=1\n[unknown]\nkept=yes";
    return {written, gone_bad, by_hand, ""};
}
}  // namespace

TEST(SaveFuzz, DamagedFilesReadAsStatedDefaultsAndSaveClean) {
    Rng rng(kSeed);
    const std::vector<std::string> firsts = first_files();
    for (const std::string& f : firsts) check(f);
    // Half the rounds damage a first file afresh, half damage a damaged one further.
    std::vector<std::string> pool = firsts;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        std::string file = pick(rng, 2) ? firsts[pick(rng, firsts.size())] : pool[pick(rng, pool.size())];
        for (std::size_t k = 1 + pick(rng, 4); k-- > 0;) mutate(file, rng);
        check(file);
        if (HasFailure())
            ADD_FAILURE() << "round " << round << " of seed " << kSeed << ", a file of " << file.size() << " bytes";
        if (pool.size() < kPool)
            pool.push_back(std::move(file));
        else
            pool[pick(rng, pool.size())] = std::move(file);
    }
}
