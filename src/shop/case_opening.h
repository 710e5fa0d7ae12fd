#pragma once

namespace engine {
class Random;
}
class RoomState;

// A bought case opens on the spot: hat icons flick past at a slowing pace, 37 draws over 180
// frames, and the last is granted and shown with its name, rarity and set until OK is tapped.

// The Random Box: evenly from the whole catalogue, hat 22 standing in for no hat, the hidden
// hats and the code-only one.
double random_box(engine::Random& random);
// The Hot Chest: mostly the cheap hats of its set, rarely its dear ones, once in two hundred
// the hat of the fly. `previous` is the last draw of this opening, or below 0 before the first.
double hot_chest(engine::Random& random, double previous);

// The purchase starts an opening of a case kind, paid `price`.
void start_case(RoomState& c, double kind, double price);
// One frame of the opening, in the shop's step while a case is open: the roll's draws, the
// reveal and the grant of the prize.
void case_opening_step(RoomState& c);
// The opening over the shop: the rolling icons, then the prize with its name, rarity and set.
void draw_case_opening(const RoomState& c);
