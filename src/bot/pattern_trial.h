#pragma once
#include <functional>

namespace engine {
class Game;
}

// Plays one designed pattern alone with the bot at world speed 5, from the run's first firing,
// and stops the scheduler once the pattern is done. `game` has just started the run room. True
// when the runner is alive after everything the pattern placed has scrolled past.
// `before_step`, when given, runs before every frame (a tuning tool holds the world's speed).
bool bot_passes_pattern(engine::Game& game, int number, const std::function<void(engine::Game&)>& before_step = {});
