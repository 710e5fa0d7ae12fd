#pragma once

class Session;
class RoomState;

// The indoor loop at a room's start: it plays on unbroken between indoor rooms.
void room_start_music(Session& s);
// The run room's ambience, from the room's start.
void run_room_ambience(Session& s);
// The running theme: fades in at the run's start, out at the run's end. `runner` says whether
// the run room still has its runner; the caller knows, and this floor cannot ask for the kind.
void running_theme(Session& s, const RoomState& c, bool runner);
// Leaving the run room silences its ambience and theme, whatever the switches say.
void run_room_end_music(Session& s);
// The options room's switches. Turning music off silences the indoor loop at once; turning it
// on again waits for the next indoor room to start it. Sound only changes what plays from now.
void switch_music(Session& s);
void switch_sound(Session& s);
