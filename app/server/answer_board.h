#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

// Where the answers waiting for their runs are told that something happened to theirs (it was
// answered, or it left the queue unanswered): by this process's workers at once, and by other
// processes' through the store. The answer itself is read from the store. The same run sent twice
// at once has two answers waiting for it, and both are told.
class AnswerBoard {
public:
    using Clock = std::chrono::steady_clock;
    // From now on the words about run `id` are counted, until every waiter has forgotten it.
    void expect(std::int64_t id);
    void forget(std::int64_t id);
    void tell(std::int64_t id);
    // Waits until more has been told of `id` than the `heard` words, or until `until`; `heard`
    // then counts every word told. False when nothing more was told.
    bool wait(std::int64_t id, std::uint64_t& heard, Clock::time_point until);
    // The server is stopping: every wait ends now, and so does every later one.
    void close();
    bool closed();

private:
    struct Waiting {
        int waiters = 0;
        std::uint64_t words = 0;
    };
    std::mutex lock_;
    bool closed_ = false;
    std::condition_variable changed_;
    std::map<std::int64_t, Waiting> waiting_;
};
