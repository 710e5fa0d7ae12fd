#pragma once

class RoomState;

// The pattern scheduler: the handler of the controller's frame timer 0. It chooses a pattern,
// spawns its steps one firing at a time, waits the gap, and ends once the runner is gone.
void scheduler_fire(RoomState& c);

// Chooses the next pattern from the difficulty and the percentage drawn; a percentage exactly on
// a bound no range covers leaves the pattern as it was.
void decice_chunk(RoomState& c);

// Spawns step `generate` of pattern `chunk` and moves on to the next step.
void generate_chunk(RoomState& c);
