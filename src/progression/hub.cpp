#include "progression/hub.h"

#include <algorithm>
#include <optional>
#include <string>

#include "boot/cash_count.h"
#include "boot/colours.h"
#include "boot/number_text.h"
#include "boot/room_state.h"
#include "boot/view_sizing.h"
#include "hats/dressed_cat.h"
#include "hats/hat_catalogue.h"
#include "screens/buttens.h"

namespace {
constexpr double kPanelHalf = 75;                     // the panel's half width
constexpr double kPanelOriginY = 85;                  // its origin, down from its top
constexpr double kButtonsAt = 0.8, kButtonHalf = 90;  // the room's column of buttons, as placed
constexpr double kCatFeet = 56, kCatScale = 2;        // the cat's feet, below its centre at scale 1
constexpr double kOverPanel = 24;
constexpr double kPhoneRoom = 261.5;  // from the view's left edge to the panel's, on an 800x480 phone

// The drawn box of the room's first button of a kind, if it has one.
std::optional<engine::Box> button_box(engine::Game& game, double piece) {
    for (engine::Instance* i : game.instances())
        if (i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == piece)
            return static_cast<buttens*>(i)->drawn_box();
    return std::nullopt;
}

// Where the panel and the cat stand. On a view taller than wide and too narrow for the panel
// between the cat and the column of buttons, the panel moves left to the middle of the gap
// between the options button and the buttons' column, and the cat stands above it, across the
// view's middle.
struct HubPlace {
    double panel_x, panel_y_scale, cat_x, cat_y, cat_scale;
};
HubPlace hub_place(engine::Game& game) {
    const engine::View& v = game.view();
    const double mid = v.across(0.5), y_scale = std::max(1.0, v.h / kPhoneViewHeight);
    const bool crowded = mid + kPanelHalf > v.across(kButtonsAt) - kButtonHalf;
    // Beside the panel the cat has the room it has on the narrowest phone (800x480), or is shrunk
    // towards the view's left edge, with its place, to what room there is, so on a 4:3 view it
    // stays off the panel and inside the view.
    if (!crowded || v.h <= v.w) {
        const double room = mid - kPanelHalf - v.x;
        if (room >= kPhoneRoom) return {mid, y_scale, v.across(0.25), v.down(0.5), kCatScale};
        const double k = room / kPhoneRoom;
        return {mid, y_scale, v.x + (v.across(0.25) - v.x) * k, v.down(0.5), kCatScale * k};
    }
    const std::optional<engine::Box> options = button_box(game, kOptionsButton), play = button_box(game, kPlayButton);
    const double panel_x = options && play ? (options->right + play->left) / 2 : v.across(0.25);
    const double panel_top = v.down(0.65) - kPanelOriginY * y_scale;
    return {panel_x, y_scale, mid, panel_top - kOverPanel - kCatFeet * kCatScale, kCatScale};
}
}  // namespace

void hub_step(RoomState& c) { turn_coin(c); }

void draw_hub(const RoomState& c) {
    engine::Game& game = c.game();
    const Globals& g = Session::of(game).globals();
    const engine::Atlas& atlas = game.atlas();
    engine::Canvas& canvas = game.canvas();
    const engine::View& v = game.view();
    const HubPlace at = hub_place(game);
    const double mid = at.panel_x;

    const engine::Font* big = atlas.font("scorefont");
    // The panel holds "RANK:", the badge and the level, which stand at shares of the view's
    // height: drawn for a phone's, on a taller view it grows downwards and upwards with them.
    // They stand across the panel's middle, wherever it is.
    canvas.sprite(atlas.sprite("s_hatmenu_background_01"), 0, mid, v.down(0.65), 1, at.panel_y_scale);
    if (big) canvas.text(big, mid - big->width("RANK:") / 2, v.down(0.45), "RANK:", kBlack);
    canvas.sprite(atlas.sprite("s_ranks"), g.rank, mid, v.down(0.65), 2, 2);

    if (const engine::Font* small = atlas.font("scorefont_small")) {
        // The number sits right of centre: only "LEVEL " is centred.
        canvas.text(small, mid - small->width("LEVEL ") / 2, v.down(0.75), "LEVEL " + number_text(g.rank), kWhite);
        constexpr const char* kBest = "Your best score:";
        canvas.text(small, v.across(0.18), v.down(0.9), kBest, kBlack);
        canvas.text(small, v.across(0.18) + small->width(kBest), v.down(0.9), number_text(g.bestpoints), kBlack);
    }

    draw_dressed_cat(game, at.cat_x, at.cat_y, at.cat_scale, overlay_of(g.equippeditem, 0), g.activehat);

    canvas.sprite(atlas.sprite("s_gui_coin"), c.coined, v.across(0.7), v.down(0.9));
    if (const engine::Font* small = atlas.font("scorefont_small")) {
        canvas.text(small, v.across(0.75), v.down(0.9), "x", kBlack);
        canvas.text(small, v.across(0.8), v.down(0.9), number_text(g.cash), kBlack);
    }
}
