#pragma once

class RoomState;

// The world table's room: the server's best ten in the highscore table's look, the player's
// last kept run in red, or a line saying that the table is being asked for or cannot be reached.
void draw_world_table(const RoomState& c);

// On the results screen of a world run, under the best score: the run's world rank once the
// server has replayed it, or what became of it until then.
void draw_world_rank(const RoomState& c);
