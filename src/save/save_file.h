#pragma once

class Session;

inline constexpr const char* kSaveFile = "Save.ini";

// Brings the saved progress into the process-wide state, or the new-game values without a file.
void save_read(Session& s);
// The progress sections; the redeem-code flags only at a room start.
void save_write_progress(Session& s, bool with_codes);
// The ten highscore sections.
void save_write_highscores(Session& s);
