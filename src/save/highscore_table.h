#pragma once
#include <string>

namespace engine {
struct Font;
}
struct Globals;
class RoomState;

// Enters the last run (points, seconds, the name just confirmed) into the top-10 table: below
// every row with as many points or more, the old last row dropping out. Returns the new row, or
// -1 when the run beats no row.
int insert_highscore(Globals& g);

// A survival time as hours:minutes:seconds, without leading zeros ("0:1:15").
std::string survival_time_text(double seconds);

// A name as it fits its column: a name of fifteen wide letters (W, Ж) is wider than the column on
// the narrowest views, and is cut short with dots rather than run into the points.
std::string fit_name(const engine::Font& f, const std::string& name, double room);

// The table, with the row just entered in red.
void draw_highscores(const RoomState& c);
