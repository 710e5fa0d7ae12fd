#pragma once
#include <cstdint>
#include <string>

#include "app/server/run_record.h"
#include "engine/game.h"

namespace engine {
class Atlas;
}

// How a recorded run is played.
struct BotRun {
    std::uint64_t world_seed = 1;    // the seed the server issued
    std::uint64_t session_seed = 7;  // the session's own, which draws the shop and whatever came before
    int hat = 0;                     // worn from the player's save
    engine::Display display{1280, 720, false};
    // Frames of the run room after which the bot lets go of the cat, so the run ends; -1 never.
    std::int64_t let_go_at = -1;
    std::int64_t most_frames = 60LL * 60 * 10;
    std::string name = "Tulvi";
    std::string install = "0123456789abcdef0123456789abcdef";
};

// A world run as the game plays one: a session booted from a player's save (cash, rank, the
// hat worn), on the title a seed set for the next run, the title tapped into the run room, and
// the bot's touches written down as input lines from the run room's first frame until the dead
// cat has left the room. The record claims what the game counted; `over` says whether the run
// ended within `most_frames`.
RunRecord record_bot_run(const engine::Atlas& atlas, const BotRun& how, bool& over);
