/*
 * Steps a recorded run until it ends, the frame cap is reached or the deadline has passed, then
 * reports how it ended and its figures. Running out of time reports only the frames, leaving
 * points and seconds at 0.
 */
#include "app/server/replay.h"

#include "app/server/world_run.h"

namespace {
constexpr int kFramesBetweenClockLooks = 256;
}  // namespace

ReplayResult replay_run(const engine::Atlas& atlas, const RunRecord& record,
                        std::chrono::steady_clock::time_point deadline) {
    ReplayResult result;
    WorldRun run(atlas, record);
    while (run.frames() < kMostRunFrames) {
        // Frame 0 is looked at too, so a deadline already past stops the replay before its first
        // step.
        if (run.frames() % kFramesBetweenClockLooks == 0 && std::chrono::steady_clock::now() > deadline) {
            result.end = ReplayResult::End::out_of_time;
            result.frames = run.frames();
            return result;
        }
        if (!run.step()) break;
    }
    result.end = run.over()         ? ReplayResult::End::run_over
                 : run.game_ended() ? ReplayResult::End::game_ended
                                    : ReplayResult::End::not_over;
    result.points = run.points();
    result.seconds = run.seconds();
    result.frames = run.frames();
    return result;
}
