#pragma once
#include <chrono>
#include <cstdint>

#include "app/server/run_record.h"

namespace engine {
class Atlas;
}

// What a run's replay came to.
struct ReplayResult {
    enum class End {
        run_over,     // the dead cat left the room: the run was accounted
        not_over,     // two hours of frames went by without that
        game_ended,   // the inputs ended the game first (the exit question's yes)
        out_of_time,  // the replay took longer than it was given
    };
    End end = End::not_over;
    std::int64_t points = 0, seconds = 0;
    std::int64_t frames = 0;  // frames of the run room played
};

// Plays a run again (world_run.h) until it is over, at most two hours of frames; gives up at
// `deadline`, looking at the clock every few hundred frames.
ReplayResult replay_run(const engine::Atlas& atlas, const RunRecord& record,
                        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
