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

// The shop: the cash, the shopkeeper and the five offers with their prices; a tap on an offer
// the player can pay for, with a slot free for it, buys it (a case opens at once).
void draw_shop(RoomState& c);
