#pragma once

namespace engine {
class Game;
}
class RoomState;

// The run's end, once the dead runner has fallen out of the run room: a tenth of the points
// becomes cash, the best score and the rank experience grow, the results buttons appear and the
// progress is saved. The runner, which calls it, goes after it.
void run_accounting(engine::Game& game);

// The results' step, while the run room has no runner: the cash counts up coin by coin and the
// experience bar fills, the badge rolling over at each new rank.
void results_step(RoomState& c);
// The results screen, over the backdrop: the score and the best, the cash count, the badge and
// the experience bar.
void draw_results(const RoomState& c);
