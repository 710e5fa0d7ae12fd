#pragma once

class RoomState;

// The title's logo over the sky.
void draw_title(RoomState& c);
