#include "screens/title.h"

#include "boot/room_state.h"

void draw_title(RoomState& c) {
    engine::Game& game = c.game();
    const engine::View& v = game.view();
    game.canvas().sprite(game.atlas().sprite("s_logo"), 0, v.across(0.5), v.down(0.3));
}
