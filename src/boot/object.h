#pragma once
#include <string_view>

#include "boot/session.h"
#include "engine/game.h"
#include "engine/instance.h"

class RoomState;

// What every object kind of the game shares: the process-wide state, the room's controller and
// the sound switch.
class Object : public engine::Instance {
protected:
    Session& session() const { return Session::of(game()); }
    Globals& global() const { return session().globals(); }
    engine::Random& random() const { return game().random(); }
    const engine::Input& input() const { return game().input(); }
    const engine::Sprite* sprite_named(std::string_view name) const { return game().atlas().sprite(name); }
    const std::string& room_name() const { return game().room().name; }
    // The room's controller, or none (between rooms, or in a test that placed none).
    RoomState* controller() const;
    // A sound effect: it plays only while the sound switch is on.
    void sfx(std::string_view sound, int priority) const;
};
