#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

// Where the answers waiting for their runs are told that something happened to theirs (it was
// answered, or it left the queue unanswered): by this process's workers at once, and by other
// processes' through the store. The answer itself is read from the store.
class AnswerBoard {
public:
    using Clock = std::chrono::steady_clock;
    // From now on a word about run `id` is kept until the waiter forgets it.
    void expect(std::int64_t id);
    void forget(std::int64_t id);
    void tell(std::int64_t id);
    // Waits until told of `id` or until `until`; false when not told.
    bool wait(std::int64_t id, Clock::time_point until);
    // The server is stopping: every wait ends now, and so does every later one.
    void close();
    bool closed();

private:
    std::mutex lock_;
    bool closed_ = false;
    std::condition_variable changed_;
    std::map<std::int64_t, int> waiting_;  // per run: words since the waiter last looked
};
