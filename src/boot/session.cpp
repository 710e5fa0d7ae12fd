#include "boot/session.h"

#include "boot/room_names.h"
#include "boot/room_state.h"
#include "engine/json.h"

Session::Session(engine::Game& game, std::string first_room) : game_(game), first_room_(std::move(first_room)) {
    game_.set_owner(this);
}

void Session::start() {
    world_.load();
    game_.start(kBootRoom);
    started_ = true;
}

const engine::Instance* Session::controller() const { return RoomState::of(game_); }

void Session::write_globals(engine::Json& out) const {
    globals_.write(out);
    // Only once the player has met the switch, so that a game that never did dumps as before.
    if (!world_.shown()) return;
    out.key("world");
    world_.write(out);
}
