#include "run/run_rules.h"

#include <array>

#include "boot/globals.h"
#include "boot/room_state.h"
#include "hats/hat_catalogue.h"

namespace {
// Above `from` (and below the next row's `from`) the difficulty is `level`; on a bound it stays.
struct DifficultyRow {
    double from;
    double level;
};
constexpr std::array<DifficultyRow, 4> kDifficulty{{{8, 1}, {15, 2}, {30, 3}, {120, 4}}};

constexpr std::array<PowerRule, 4> kPowers{{
    {RoomState::kNoPower, 5, 12},
    {RoomState::kCactusPower, 7, 12},
    {RoomState::kOwlPower, 5, 12},
    {RoomState::kFatPower, 2, 7},
}};
}  // namespace

double difficulty_for(double seconds, double current) {
    if (seconds < kDifficulty[0].from) return 0;
    for (std::size_t i = 0; i < kDifficulty.size(); ++i) {
        const double lo = kDifficulty[i].from;
        const double hi = i + 1 < kDifficulty.size() ? kDifficulty[i + 1].from : 1e300;
        if (seconds > lo && seconds < hi) return kDifficulty[i].level;
    }
    return current;
}

const PowerRule& power_rule(double powerup) {
    for (const PowerRule& r : kPowers)
        if (r.powerup == powerup) return r;
    return kPowers[0];
}

double power_duration(double powerup, const PowerDurations& d) {
    if (powerup == RoomState::kCactusPower) return d.mcactus;
    if (powerup == RoomState::kOwlPower) return d.mowl;
    if (powerup == RoomState::kFatPower) return d.mfat;
    return 0;
}

double warning_blink(double powerup, double pcounter, double d, double blink) {
    // The two warning phases belong to an active power; without one only the slow blink is
    // cleared, which is why a fast blink outlives the death that ends a power.
    if (d > 0) {
        if (pcounter > d - d * 0.5 && pcounter < d - d * 0.25 && blink == 0) blink = 1;
        if (pcounter > d - d * 0.25 && blink == 1) blink = 2;
    }
    if (powerup == RoomState::kNoPower && blink == 1) blink = 0;
    return blink;
}

bool time_hat_rules(const Globals& g) { return g.equippeditem == kHatOfTime && (g.activehat == 1 || g.activehat == 2); }

TimeHatRule time_hat_rule(double seconds) { return {5 - seconds / 1.5, 13 - seconds / 4}; }
