#pragma once
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Game;
struct Font;
}  // namespace engine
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

// A row as a table of runs shows it: its place ("1."), name, points and time, in red when marked.
struct ShownRow {
    std::string place, name, points, time;
    bool marked = false;
    bool words = false;  // the name is a line of words across the row, never cut short
};
// The look of a table of runs, ten rows under the headers, the first column's header named:
// the highscore table's, and the world table's.
void draw_run_table(engine::Game& game, std::string_view names_header, std::span<const ShownRow> rows);

// The table, with the row just entered in red.
void draw_highscores(const RoomState& c);
