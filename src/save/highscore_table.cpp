/*
 * Keeps the table of best runs in order and draws it. A finished run is placed by its points, and
 * drawing turns the stored rows into text rows for a general table painter that knows nothing of
 * where they came from. The painter fits names to their column by measuring them in the font in
 * use.
 */
#include "save/highscore_table.h"

#include <algorithm>
#include <cmath>

#include "boot/colours.h"
#include "boot/number_text.h"
#include "boot/room_state.h"
#include "engine/font.h"
#include "engine/graphemes.h"

std::string fit_name(const engine::Font& f, const std::string& name, double room) {
    if (f.width(name) <= room) return name;
    constexpr const char* kDots = "...";
    const double left = room - f.width(kDots);
    std::size_t end = 0;
    for (std::size_t next = 0; next < name.size();) {
        // Moves by whole visible characters, so a letter is not parted from its accent and no
        // multi-byte character is split. If not even the first fits beside the dots, the dots
        // stand alone.
        const std::size_t at = engine::cluster_end(name, next);
        if (f.width(std::string_view(name).substr(0, at)) > left) break;
        end = next = at;
    }
    return name.substr(0, end) + kDots;
}

// Relies on the rows being sorted from most points to least. An equal score stays above the new
// one: 30 entered into 50, 30, 30, 10 goes to index 3.
int insert_highscore(Globals& g) {
    auto& rows = g.score_array;
    for (int i = 0; i < kScoreRows; ++i) {
        if (rows[static_cast<std::size_t>(i)].points >= g.points) continue;
        // Copies from the bottom up, so each row is moved before it is overwritten; from the top
        // down, row i would fill all the rows below it.
        for (int k = kScoreRows - 1; k > i; --k)
            rows[static_cast<std::size_t>(k)] = rows[static_cast<std::size_t>(k - 1)];
        rows[static_cast<std::size_t>(i)] = {g.name, g.points, g.scoreseconds};
        return i;
    }
    return -1;
}

std::string survival_time_text(double seconds) {
    // Fractions are dropped: 75.9 becomes 75 and reads 0:1:15. Hours do not wrap into days, so
    // 90000 reads 25:0:0.
    const long long t = static_cast<long long>(std::floor(seconds));
    return std::to_string(t / 60 / 60) + ":" + std::to_string(t / 60 % 60) + ":" + std::to_string(t % 60);
}

void draw_run_table(engine::Game& game, std::string_view names_header, std::span<const ShownRow> rows) {
    const engine::Font* f = game.atlas().font(game.display().large ? "pointsfont" : "pointsfont_mobile");
    if (!f) return;
    engine::Canvas& canvas = game.canvas();
    const engine::View& v = game.view();
    const double W = v.w, H = v.h, x0 = v.x + 0.05 * W, y0 = v.y + 0.05 * H;

    // The names start at their share of the view, or a space after the widest rank number where
    // a narrow view brings the share under the numbers; they are still cut short of the points.
    const double numbers = x0 - 0.037 * W, share = x0 + 0.04 * W;
    // Measured with the last place, "10. ", so that all rows share one left edge.
    const double names = std::max(share, numbers + f->width(std::to_string(kScoreRows) + ". "));
    canvas.text(f, names, y0, names_header, kBlack);
    canvas.text(f, x0 + 0.45 * W - f->width("POINTS") / 2, y0, "POINTS", kBlack);
    canvas.text(f, x0 + 0.75 * W, y0, "TIME", kBlack);
    for (int i = 0; i < kScoreRows; ++i) {
        const double y = y0 + (i + 1) * 0.065 * H;
        canvas.rect(x0 - 0.04 * W, y, x0 + 0.935 * W, y + 0.06 * H, kBlack);
        // The bar is already drawn, so a short list still shows all its rows, the rest of them
        // blank.
        if (static_cast<std::size_t>(i) >= rows.size()) continue;
        const ShownRow& row = rows[static_cast<std::size_t>(i)];
        const int colour = row.marked ? kRed : kWhite;
        canvas.text(f, numbers, y, row.place, colour);
        // The room shrinks by as much as the names moved right, which keeps their right limit at
        // 0.43 of the width from x0, just before the points at 0.45.
        canvas.text(f, names, y, row.words ? row.name : fit_name(*f, row.name, 0.39 * W - (names - share)), colour);
        canvas.text(f, x0 + 0.45 * W, y, row.points, colour);
        canvas.text(f, x0 + 0.75 * W, y, row.time, colour);
    }
}

void draw_highscores(const RoomState& c) {
    const Globals& g = Session::of(c.game()).globals();
    ShownRow rows[kScoreRows];
    for (int i = 0; i < kScoreRows; ++i) {
        const ScoreRow& row = g.score_array[static_cast<std::size_t>(i)];
        rows[i] = {std::to_string(i + 1) + ".", row.name, number_text(row.points), survival_time_text(row.time),
                   i == c.savei};
    }
    draw_run_table(c.game(), "NAME", rows);
}
