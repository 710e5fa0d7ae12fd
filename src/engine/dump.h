#pragma once
#include <string>

namespace engine {

class Game;

// The whole state after the last frame as one JSON object: frame, room, view, port, the game's
// process-wide values, its controller, every live instance in creation order and the log.
std::string dump_json(const Game& game);

}  // namespace engine
