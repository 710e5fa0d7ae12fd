#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An answer the server gives a run, kept with the run so that the same run sent again (its
// answer lost on the way) gets it again.
struct Answer {
    int status = 0;
    std::string body;  // JSON
};

// A row of the world table.
struct TopRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t points = 0, seconds = 0;
    int hat = 0;
    std::int64_t kept_at = 0;  // Unix time
};

// A run whose replay ended with what it claimed.
struct KeptRun {
    std::uint64_t seed = 0;
    std::string name;
    std::int64_t points = 0, seconds = 0;
    int hat = 0;
};

// A queued run a replay worker has taken. Until one of the three ends it, no other worker can
// take it; dropped without one, it goes back to the queue, as it does when its process dies.
class TakenRun {
public:
    virtual ~TakenRun() = default;
    std::int64_t id() const { return id_; }
    const std::string& body() const { return body_; }
    // Keeps the run in the table, its seed used, and gives the answer with its world rank.
    virtual Answer keep(const KeptRun& run) = 0;
    // Its seed is used, and this is its answer.
    virtual void refuse(const Answer& answer) = 0;
    // It could not be replayed in time: it leaves the queue unanswered and its seed can be sent again.
    virtual void give_back() = 0;

protected:
    std::int64_t id_ = 0;
    std::string body_;
};

// Where seeds, queued runs and the world table live: one SQLite file for a server of its own, or
// a PostgreSQL database that several servers share. Each makes and migrates its schema when it
// opens. Every statement takes what comes from outside as a parameter, never as SQL text.
class WorldStore {
public:
    virtual ~WorldStore() = default;

    // Gives the install the fresh seeds in `seeds` (a seed already issued is skipped); false, with
    // nothing given, when that would leave it holding more than `most_unused` unused ones.
    virtual bool issue_seeds(std::string_view install, const std::vector<std::uint64_t>& seeds, int most_unused,
                             std::vector<std::uint64_t>& issued) = 0;

    struct Enqueued {
        enum class Kind { queued, sent_before, conflict } kind = Kind::conflict;
        std::int64_t id = 0;
    };
    // Queues a run on an unused seed issued to its install. The very same run sent again is
    // `sent_before`, with its id; a seed unknown, another install's, or used by another run is
    // a conflict.
    virtual Enqueued enqueue(std::uint64_t seed, std::string_view install, std::string_view body) = 0;
    // The oldest queued run no other worker holds, or none.
    virtual std::unique_ptr<TakenRun> take() = 0;
    // A run's answer: none while it waits; `given_back` when it left the queue unanswered.
    virtual std::optional<Answer> answer(std::int64_t id, bool& given_back) = 0;
    // The best `n` rows: points first, and of equal points the one kept first.
    virtual std::vector<TopRow> top(int n) = 0;

    // Calls `queued` when another process sharing the store queues a run and `answered` when it
    // answers one, until the store is closed; a store no other process shares calls neither.
    virtual void watch(std::function<void()> queued, std::function<void(std::int64_t id)> answered) {
        (void)queued;
        (void)answered;
    }
    // Stops calling them, before what they call goes away.
    virtual void unwatch() {}
};

// The store a --database address names: a postgresql:// (or postgres://) address, else an SQLite
// file, as a path or a sqlite: address. None, with `error` set, when it cannot be opened.
// `connections` caps what a shared store opens at once: one for each worker and a few for the answers.
std::unique_ptr<WorldStore> open_world_store(const std::string& address, int connections, std::string& error);
