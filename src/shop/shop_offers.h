#pragma once

namespace engine {
class Random;
}
class Session;

inline constexpr double kRandomBox = 1, kHotChest = 3;  // the cases' kinds, their offers' ids
inline constexpr int kHatOffers = 3;                    // the offers before the cases

// One hat offer for a rank: mostly cheap hats at low ranks, rarer ones as the rank grows. A rank
// above the top (an altered save) is taken as the top.
double shopkeeper_items(double rank, engine::Random& random);

// The shop's five offers, picked once at boot by the rank just loaded: three hats, then the
// Hot Chest and the Random Box.
void fill_shop(Session& s);
