#pragma once

class RoomState;

// The character hub: the rank badge and level, the best score, the cash and the cat in its hat.
void draw_hub(RoomState& c);
