#pragma once

class RoomState;
namespace engine {
struct View;
}

// Where offer `i` is drawn: its centre and the scale of its slot (1 at the size it was made for).
struct OfferPlace {
    double x, y, scale;
};
OfferPlace offer_place(const engine::View& v, int i);

// The shop's step: a tap on an offer the player can pay for, with a slot free for it, buys it
// (a case opens at once), and an open case rolls on.
void shop_step(RoomState& c);
// The shop: the cash, the shopkeeper and the five offers with their prices, or the case opening.
void draw_shop(const RoomState& c);
