#include "boot/session.h"

#include "boot/room_names.h"
#include "boot/room_state.h"

Session::Session(engine::Game& game, std::string first_room) : game_(game), first_room_(std::move(first_room)) {
    game_.set_owner(this);
}

void Session::start() {
    game_.start(kBootRoom);
    started_ = true;
}

const engine::Instance* Session::controller() const { return RoomState::of(game_); }
