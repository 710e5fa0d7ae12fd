#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "boot/room_names.h"
#include "boot/session.h"
#include "engine/game.h"

namespace engine {
class Atlas;
class Storage;
}  // namespace engine

// What a game is made from: the same five things for the window, headless, the page, the tests,
// the benchmarks and a replay.
struct GameSetup {
    const engine::Atlas& atlas;
    engine::Storage* storage = nullptr;  // none: nothing is read or written
    engine::Display display{};
    std::uint64_t seed = 1;
    std::string first_room = kTitleRoom;  // where boot moves on to
};

// The game put together the one way there is: the engine's game, the session over it and every
// room. Its front end attaches what it draws, plays and asks through, then calls start().
class AssembledGame {
public:
    // None, with `error` saying why, when the setup names no room of the game.
    static std::unique_ptr<AssembledGame> assemble(const GameSetup& setup, std::string& error);

    engine::Game& game() { return game_; }
    Session& session() { return session_; }
    // Enters the boot room, which reads the save and moves on to the first room.
    void start() { session_.start(); }

private:
    explicit AssembledGame(const GameSetup& setup);

    engine::Game game_;
    Session session_;
};
