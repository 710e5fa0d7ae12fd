#pragma once

namespace engine {
class Game;
}

// The boot room's creation step: the process-wide state, the advertising agent, the first
// controller, the saved progress, the shop, and the way on to the title.
void boot_sequence(engine::Game& game);
