#include "progression/world_table_screen.h"

#include <algorithm>
#include <vector>

#include "boot/colours.h"
#include "boot/room_state.h"
#include "boot/session.h"
#include "engine/font.h"
#include "save/highscore_table.h"

namespace {
constexpr double kRightEdge = 0.96;

const char* table_words(WorldClient::Table t) {
    switch (t) {
        case WorldClient::Table::none:
        // Short enough for the narrowest view's row.
        case WorldClient::Table::asking: return "Asking the server...";
        case WorldClient::Table::unreachable: return "Out of reach just now.";
        case WorldClient::Table::shown: return "No runs yet.";
    }
    return "";
}

// What the results say of a world run until it has its rank.
const char* sent_words(WorldClient::Sent s) {
    switch (s) {
        case WorldClient::Sent::sending: return "sending...";
        case WorldClient::Sent::waiting: return "sent when online";
        case WorldClient::Sent::refused: return "not verified";
        case WorldClient::Sent::unseeded: return "offline";
        case WorldClient::Sent::none:
        case WorldClient::Sent::kept: break;
    }
    return "";
}
}  // namespace

void draw_world_table(const RoomState& c) {
    const WorldClient& world = Session::of(c.game()).world();
    std::vector<ShownRow> rows;
    for (const WorldRow& r : world.rows())
        rows.push_back({std::to_string(r.rank) + ".", r.name, std::to_string(r.points),
                        survival_time_text(static_cast<double>(r.seconds)), world.own(r)});
    if (rows.empty()) rows.push_back({"", table_words(world.table()), "", "", false, true});
    // Named where the highscores name their names: no wider, so it keeps clear of the points.
    draw_run_table(c.game(), "WORLD", rows);
}

void draw_world_rank(const RoomState& c) {
    engine::Game& game = c.game();
    const WorldClient& world = Session::of(game).world();
    const WorldClient::Sent sent = world.last_run();
    if (sent == WorldClient::Sent::none) return;
    const engine::Atlas& atlas = game.atlas();
    const engine::View& v = game.view();
    const engine::Font* small = atlas.font("scorefont_small");
    const engine::Font* big = atlas.font("scorefont");
    if (!small || !big) return;
    engine::Canvas& canvas = game.canvas();
    // Under the best score, where its caption and number stand, or further left where a narrow
    // view would cut a line short at its right edge.
    auto line = [&](const engine::Font* f, double fy, const std::string& text, int colour) {
        const double x = std::min(v.across(0.74), v.across(kRightEdge) - f->width(text));
        canvas.text(f, x, v.down(fy), text, colour);
    };
    line(small, 0.37, "WORLD", kCaption);
    if (sent == WorldClient::Sent::kept)
        line(big, 0.43, "#" + std::to_string(world.last_rank()), kWhite);
    else
        line(small, 0.44, sent_words(sent), kWhite);
}
