#include "progression/run_results.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boot/cash_count.h"
#include "boot/colours.h"
#include "boot/number_text.h"
#include "boot/room_state.h"
#include "boot/view_sizing.h"
#include "progression/rank.h"
#include "save/save_file.h"
#include "screens/buttens.h"
#include "screens/music.h"
#include "screens/oloadAds.h"
#include "screens/room_buttons.h"

namespace {

// The results buttons: retry, enter a name for the highscores, the hub.
struct ResultButton {
    double piece, fx, fy;
};
constexpr ResultButton kButtons[] = {{kPlayButton, 0.5, 0.8}, {kNameButton, 0.185, 0.8}, {kHubButton, 0.825, 0.8}};

double share(double part, double whole) { return whole > 0 ? part / whole * 100 : 100; }
}  // namespace

void run_accounting(engine::Game& game) {
    Session& s = Session::of(game);
    Globals& g = s.globals();
    RoomState* c = RoomState::of(game);
    if (oloadAds* ads = game.first<oloadAds>()) ads->request_results_banner();
    if (c) {
        c->dead = 1;
        // The runner is still there while its run is accounted for.
        running_theme(s, *c, true);
        c->pointmoney = std::floor(g.points / 10);
        g.scoreseconds = c->seconds;
    }
    if (g.bestpoints < g.points) g.bestpoints = g.points;
    g.cash += std::floor(g.points / 10);
    if (c) {
        c->addfakeexp = g.rankexp;
        c->fakelevel = g.rank;
    }
    g.rankexp += g.points * experience_factor(g.rank) * g.experiencescale;
    std::vector<buttens*> placed;
    for (const ResultButton& b : kButtons) placed.push_back(place_button(game, b.piece, b.fx, b.fy));
    keep_apart(game, placed);
    save_write_progress(s, false);
}

void results_step(RoomState& c) {
    const Globals& g = Session::of(c.game()).globals();
    turn_coin(c);
    arm_cash_count(c);
    // The bar counts on while the badge is behind the rank, even when the experience left over
    // after the new ranks is more than the bar started from: it then climbs to the threshold and
    // rolls over rather than stopping with the badge a rank or more short.
    const bool behind = c.fakelevel < g.rank;
    if (c.timer_idle(RoomState::kExperience) && (c.addfakeexp < g.rankexp || behind))
        c.arm(RoomState::kExperience, c.addfakeexp > 0.8 * g.rankexp ? frames_for(2 + c.addfakeexp / 100) : 1);
    if (c.addfakeexp > g.rankmaxexp && c.fakelevel < kTopRank) {
        c.addfakeexp -= g.rankmaxexp;
        c.fakelevel += 1;
    }
}

void draw_results(const RoomState& c) {
    engine::Game& game = c.game();
    const Globals& g = Session::of(game).globals();
    const double yellow = share(c.addfakeexp, g.rankmaxexp);
    const double red = c.fakelevel < g.rank ? 100 : std::min(100.0, share(g.rankexp, g.rankmaxexp));

    engine::Canvas& canvas = game.canvas();
    const engine::Atlas& atlas = game.atlas();
    const engine::View& v = game.view();
    const engine::Font* font = atlas.font("scorefont");
    // The board is a band wider than any view. What stands on it is placed by the view's height,
    // so on a tall portrait view it grows to hold it (from the captions down to the bars); on a
    // landscape view its own scale is always the larger.
    const double panel_scale = std::max(game.display().large ? 1 : 0.8, 0.8 * v.h / kPhoneViewHeight);
    canvas.sprite(atlas.sprite("gameover_screen"), 0, v.across(0.5), v.down(0.43), panel_scale, panel_scale);
    canvas.text(font, v.across(0.74), v.down(0.28), number_text(g.bestpoints), kWhite);
    canvas.text(font, v.across(0.2), v.down(0.28), number_text(g.points), kWhite);
    // Captions over the two numbers, so a player knows which is which.
    if (const engine::Font* small = atlas.font("scorefont_small")) {
        canvas.text(small, v.across(0.2), v.down(0.22), "SCORE", kCaption);
        canvas.text(small, v.across(0.74), v.down(0.22), "BEST", kCaption);
    }
    draw_cash_count(c, {0.13, 0.18, 0.23, 0.33, 0.43, 0.43});
    canvas.sprite(atlas.sprite("s_ranks"), c.fakelevel, v.across(0.5), v.down(0.32), 2, 2);

    const double x1 = v.across(0.1), x2 = v.across(0.9), y1 = v.down(0.6), y2 = v.down(0.65);
    auto filled_to = [&](double pct) { return x1 + (x2 - x1) * std::clamp(pct, 0.0, 100.0) / 100; };
    canvas.rect(x1, y1, x2, y2, kBlack);
    canvas.rect(x1, y1, filled_to(red), y2, kRed);
    const double yx = filled_to(yellow);
    if (yx > x1) {
        canvas.rect(x1, y1, yx, y2, kBlack);
        constexpr double kLine = 2;
        canvas.rect(x1 + kLine, y1 + kLine, std::max(x1 + kLine, yx - kLine), y2 - kLine, kYellow);
    }
}
