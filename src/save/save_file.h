#pragma once

class Session;

inline constexpr const char* kSaveFile = "Save.ini";

// Brings the saved progress into the process-wide state, or the new-game values without a file.
void save_read(Session& s);
// The progress sections; the redeem-code flags only at a room start.
void save_write_progress(Session& s, bool with_codes);
// What a quit writes, whatever ends the game (its exit question's yes, the window closed or
// taken away, a signal, the page going away): the same as a room start, so that nothing a player
// has is lost. Nothing before the session has started, as the save is not read until then.
void save_on_quit(Session& s);
// The ten highscore sections.
void save_write_highscores(Session& s);
