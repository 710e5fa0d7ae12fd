#pragma once

namespace engine {
struct AsyncReply;
class Random;
}  // namespace engine
class buttens;

// The options room's code button: five codes, each good once per save file, grant a hat; four
// a fixed one, the last a random gift. Content, like the prices: they guard nothing.

// Asks for a code; the button keeps the request's id.
void ask_code(buttens& b);
// A confirmed text to the button's own request that equals a code not yet used, letter for
// letter, grants its hat (with a full inventory the code is used up all the same).
void answer_code(buttens& b, const engine::AsyncReply& reply);

// The random gift: any hat but the hidden ones and the code-only one, whose draws give hat 22.
double random_gift(engine::Random& random);
