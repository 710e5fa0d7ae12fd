#pragma once

class RoomState;

// The shop: the cash, the shopkeeper and the five offers with their prices; a tap on an offer
// the player can pay for, with a slot free for it, buys it (a case opens at once).
void draw_shop(RoomState& c);
