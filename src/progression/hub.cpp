#include "progression/hub.h"

#include <algorithm>
#include <string>

#include "boot/cash_count.h"
#include "boot/colours.h"
#include "boot/number_text.h"
#include "boot/room_state.h"
#include "boot/view_sizing.h"
#include "hats/dressed_cat.h"
#include "hats/hat_catalogue.h"

void draw_hub(RoomState& c) {
    engine::Game& game = c.game();
    // The coin turns whether or not the frame is seen.
    turn_coin(c);
    if (!game.canvas().active()) return;
    const Globals& g = Session::of(game).globals();
    const engine::Atlas& atlas = game.atlas();
    engine::Canvas& canvas = game.canvas();
    const engine::View& v = game.view();
    const double mid = v.across(0.5);

    const engine::Font* big = atlas.font("scorefont");
    // The panel holds "RANK:", the badge and the level, which stand at shares of the view's
    // height: drawn for a phone's, on a taller view it grows downwards and upwards with them.
    canvas.sprite(atlas.sprite("s_hatmenu_background_01"), 0, mid, v.down(0.65), 1,
                  std::max(1.0, v.h / kPhoneViewHeight));
    if (big) canvas.text(big, mid - big->width("RANK:") / 2, v.down(0.45), "RANK:", kBlack);
    canvas.sprite(atlas.sprite("s_ranks"), g.rank, mid, v.down(0.65), 2, 2);

    if (const engine::Font* small = atlas.font("scorefont_small")) {
        // The number sits right of centre: only "LEVEL " is centred.
        canvas.text(small, mid - small->width("LEVEL ") / 2, v.down(0.75), "LEVEL " + number_text(g.rank), kWhite);
        constexpr const char* kBest = "Your best score:";
        canvas.text(small, v.across(0.18), v.down(0.9), kBest, kBlack);
        canvas.text(small, v.across(0.18) + small->width(kBest), v.down(0.9), number_text(g.bestpoints), kBlack);
    }

    draw_dressed_cat(game, v.across(0.25), v.down(0.5), 2, overlay_of(g.equippeditem, 0));

    canvas.sprite(atlas.sprite("s_gui_coin"), c.coined, v.across(0.7), v.down(0.9));
    if (const engine::Font* small = atlas.font("scorefont_small")) {
        canvas.text(small, v.across(0.75), v.down(0.9), "x", kBlack);
        canvas.text(small, v.across(0.8), v.down(0.9), number_text(g.cash), kBlack);
    }
}
