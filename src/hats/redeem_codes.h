#pragma once

#include <string>

namespace engine {
struct AsyncReply;
class Game;
class Random;
}  // namespace engine

// The options room's code button: five codes, each good once per save file, grant a hat; four
// a fixed one, the last a random gift. Content, like the prices: they guard nothing.

// Asks for a code; `msg` keeps the request's id for the asker.
void ask_code(engine::Game& game, std::string& msg);
// A confirmed text to the request `msg` names that equals a code not yet used, letter for
// letter, grants its hat (with a full inventory the code is used up all the same).
void answer_code(engine::Game& game, const std::string& msg, const engine::AsyncReply& reply);

// The random gift: any hat but the hidden ones and the code-only one, whose draws give hat 22.
double random_gift(engine::Random& random);
