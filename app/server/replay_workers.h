#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "app/server/answer_board.h"
#include "app/server/world_store.h"

namespace engine {
class Atlas;
}

// The threads that replay queued runs: each takes the oldest run no one holds from the store,
// replays it with a time cap and gives it its answer: kept when the replay ends with the claim,
// refused with the replay's own figures when not, back to its sender unanswered when the cap
// runs out (the seed can be sent again). They look at the queue when woken and twice a second.
class ReplayWorkers {
public:
    ReplayWorkers(WorldStore& store, const engine::Atlas& atlas, AnswerBoard& board, int count,
                  std::chrono::milliseconds time_cap);
    // Lets every replay under way finish, then stops.
    ~ReplayWorkers();
    ReplayWorkers(const ReplayWorkers&) = delete;
    ReplayWorkers& operator=(const ReplayWorkers&) = delete;

    // A run was queued.
    void wake();

private:
    void work();
    void settle(TakenRun& run);

    WorldStore& store_;
    const engine::Atlas& atlas_;
    AnswerBoard& board_;
    std::chrono::milliseconds time_cap_;
    std::mutex lock_;
    std::condition_variable woken_;
    std::uint64_t wakes_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};
