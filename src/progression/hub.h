#pragma once

class RoomState;

// The hub's step: the coin beside the cash turns.
void hub_step(RoomState& c);
// The character hub: the rank badge and level, the best score, the cash and the cat in its hat.
void draw_hub(const RoomState& c);
