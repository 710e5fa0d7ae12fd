/*
 * Keeps seeds, submitted runs and the table of kept runs in PostgreSQL. A run's seed comes from
 * issue_seeds and is used up by enqueue; take then hands the run out with an open transaction,
 * which keep, refuse or give_back commits, and answer and top read the outcome. These calls borrow
 * from a capped pool, and a taken run holds its connection for the whole replay, so the cap must
 * leave room beside the workers. A listener thread, on a connection outside the pool, turns the
 * database's notices into callbacks.
 */
#include "app/server/postgres_store.h"

#include <pqxx/pqxx>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <iterator>
#include <mutex>
#include <thread>

#include "app/server/answers.h"

namespace {
// Each element is one step, its adjacent literals joined into a single string; only the comma ends
// a step. migrate() takes the number of elements as the newest version and skips the steps a
// database has had, so a schema change goes in as a new element at the end: an edited old one
// would not reach existing databases.
constexpr const char* kMigrations[] = {
    "CREATE TABLE world_seeds (seed BIGINT PRIMARY KEY, install TEXT NOT NULL, issued_at BIGINT NOT NULL,"
    " used SMALLINT NOT NULL DEFAULT 0);"
    "CREATE INDEX world_seeds_unused ON world_seeds (install) WHERE used = 0;"
    "CREATE TABLE world_submissions (id BIGSERIAL PRIMARY KEY,"
    " seed BIGINT NOT NULL UNIQUE REFERENCES world_seeds (seed), body TEXT NOT NULL, state SMALLINT NOT NULL,"
    " status INTEGER, answer TEXT, received_at BIGINT NOT NULL);"
    "CREATE INDEX world_submissions_queued ON world_submissions (id) WHERE state = 0;"
    "CREATE TABLE world_runs (id BIGSERIAL PRIMARY KEY,"
    " submission BIGINT NOT NULL UNIQUE REFERENCES world_submissions (id), seed BIGINT NOT NULL UNIQUE,"
    " name TEXT NOT NULL, points BIGINT NOT NULL, seconds BIGINT NOT NULL, hat INTEGER NOT NULL,"
    " kept_at BIGINT NOT NULL);"
    "CREATE INDEX world_runs_order ON world_runs (points DESC, id);",
};
// Stored in `state`, and the partial index above spells out the 0, so new numbers would misread
// the rows already there.
constexpr int kQueued = 0, kAnswered = 1;
// The advisory locks' first key, so that ours never meet another program's in a shared database.
constexpr int kLockSpace = 0x5744;  // "WD"
constexpr int kSchemaLock = 0;
// Per install, seeds are issued one request at a time (its second key is the install's hash).
constexpr int kSeedLockSpace = kLockSpace + 1;
constexpr const char* kQueuedChannel = "world_queued";
constexpr const char* kAnsweredChannel = "world_answered";

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Connections, opened as they are needed up to a cap, and kept for the next one.
class Pool {
public:
    Pool(std::string address, int most) : address_(std::move(address)), most_(most) {}

    std::unique_ptr<pqxx::connection> borrow() {
        std::unique_lock<std::mutex> hold(lock_);
        // open_ counts the connections lent out as well as the idle ones. With a cap of 4 and all
        // lent, a fifth borrower sleeps here until give() returns one or drops a broken one.
        free_.wait(hold, [&] { return !idle_.empty() || open_ < most_; });
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
        // The place is counted before the lock is let go, so no one opens past the cap meanwhile,
        // and a slow connect holds up no other borrower. If it fails, the place is handed back and
        // one waiter is woken to try.
        ++open_;
        hold.unlock();
        try {
            return std::make_unique<pqxx::connection>(address_);
        } catch (...) {
            hold.lock();
            --open_;
            free_.notify_one();
            throw;
        }
    }
    // A connection that broke is dropped; the next borrower opens a new one.
    void give(std::unique_ptr<pqxx::connection> c) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (c && c->is_open())
            idle_.push_back(std::move(c));
        else
            --open_;
        free_.notify_one();
    }
    const std::string& address() const { return address_; }

private:
    std::string address_;
    int most_;
    int open_ = 0;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    std::mutex lock_;
    std::condition_variable free_;
};

// A borrowed connection, given back when it goes.
class Lease {
public:
    explicit Lease(Pool& pool) : pool_(pool), c_(pool.borrow()) {}
    ~Lease() { pool_.give(std::move(c_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *c_; }

private:
    Pool& pool_;
    std::unique_ptr<pqxx::connection> c_;
};

// Dropped unfinished, its transaction is rolled back and the run is the queue's again.
class PgTaken : public TakenRun {
public:
    PgTaken(std::unique_ptr<Lease> lease, std::unique_ptr<pqxx::work> work, std::int64_t id, std::string body)
        : lease_(std::move(lease)), work_(std::move(work)) {
        id_ = id;
        body_ = std::move(body);
    }
    Answer keep(const KeptRun& run) override {
        pqxx::work& w = *work_;
        const std::int64_t run_id =
            w.exec_params1(
                 "INSERT INTO world_runs (submission, seed, name, points, seconds, hat, kept_at)"
                 " VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
                 id_, static_cast<std::int64_t>(run.seed), run.name, run.points, run.seconds, run.hat, now())[0]
                .as<std::int64_t>();
        // Counts the runs ahead in the order top() uses: more points, or equal points and a lower
        // id, so the new row doesn't count itself. With 500, 300 and this run's 300 in the table,
        // two are above and the rank is 3.
        const auto above =
            w.exec_params1("SELECT COUNT(*) FROM world_runs WHERE points > $1 OR (points = $1 AND id < $2)", run.points,
                           run_id)[0]
                .as<std::int64_t>();
        Answer a = kept_answer(run.points, run.seconds, above + 1);
        answered(a);
        return a;
    }
    void refuse(const Answer& a) override { answered(a); }
    void give_back() override {
        pqxx::work& w = *work_;
        // The seed is found through the submission, so it has to be freed before that row is
        // deleted. With both done, enqueue accepts the same seed again.
        w.exec_params0(
            "UPDATE world_seeds SET used = 0 WHERE seed = (SELECT seed FROM world_submissions WHERE id = $1)", id_);
        w.exec_params0("DELETE FROM world_submissions WHERE id = $1", id_);
        notify_and_commit();
    }

private:
    void answered(const Answer& a) {
        work_->exec_params0("UPDATE world_submissions SET state = $1, status = $2, answer = $3 WHERE id = $4",
                            kAnswered, a.status, a.body, id_);
        notify_and_commit();
    }
    // The notice goes out as the transaction commits, never before.
    void notify_and_commit() {
        work_->exec_params("SELECT pg_notify($1, $2)", kAnsweredChannel, std::to_string(id_));
        work_->commit();
    }

    // The order matters: members are destroyed last to first, so the transaction ends before the
    // lease gives its connection back to the pool, where another thread could borrow it.
    std::unique_ptr<Lease> lease_;
    std::unique_ptr<pqxx::work> work_;
};

class Receiver : public pqxx::notification_receiver {
public:
    Receiver(pqxx::connection_base& c, const std::string& channel, std::function<void(const std::string&)> heard)
        : notification_receiver(c, channel), heard_(std::move(heard)) {}
    void operator()(const std::string& payload, int) override { heard_(payload); }

private:
    std::function<void(const std::string&)> heard_;
};

class PgStore : public WorldStore {
public:
    PgStore(const std::string& address, int connections) : pool_(address, connections) {}
    ~PgStore() override { unwatch(); }

    // The steps and the new version commit together, so a failed step leaves the schema as it was.
    // MAX over an empty table is null, read as version 0, and every step runs; a database already
    // at kSteps runs none.
    void migrate() {
        Lease c(pool_);
        pqxx::work w(*c);
        // Two servers started together: the second waits here until the first has made the schema.
        w.exec_params("SELECT pg_advisory_xact_lock($1, $2)", kLockSpace, kSchemaLock);
        w.exec0("CREATE TABLE IF NOT EXISTS world_schema (version INTEGER NOT NULL)");
        const pqxx::row v = w.exec1("SELECT MAX(version) FROM world_schema");
        const std::int64_t at = v[0].is_null() ? 0 : v[0].as<std::int64_t>();
        constexpr auto kSteps = static_cast<std::int64_t>(std::size(kMigrations));
        if (at > kSteps) throw std::runtime_error("the database's schema is newer than this server");
        for (std::int64_t step = at; step < kSteps; ++step) w.exec0(kMigrations[step]);
        w.exec0("DELETE FROM world_schema");
        w.exec_params0("INSERT INTO world_schema (version) VALUES ($1)", kSteps);
        w.commit();
    }

    bool issue_seeds(std::string_view install, const std::vector<std::uint64_t>& seeds, int most_unused,
                     std::vector<std::uint64_t>& issued) override {
        Lease c(pool_);
        pqxx::work w(*c);
        const std::string id(install);
        // Held until the transaction ends. Without it, two requests for one install could both
        // count 8 unused seeds, both add 2 and together pass a limit of 10.
        w.exec_params("SELECT pg_advisory_xact_lock($1, hashtext($2))", kSeedLockSpace, id);
        const auto unused = w.exec_params1("SELECT COUNT(*) FROM world_seeds WHERE install = $1 AND used = 0", id)[0]
                                .as<std::int64_t>();
        if (unused + static_cast<std::int64_t>(seeds.size()) > most_unused) return false;
        for (const std::uint64_t s : seeds) {
            const pqxx::result r = w.exec_params(
                "INSERT INTO world_seeds (seed, install, issued_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                static_cast<std::int64_t>(s), id, now());
            // A seed already in the table changes no row and is left out, so `issued` can gain
            // fewer seeds than were asked for.
            if (r.affected_rows() == 1) issued.push_back(s);
        }
        w.commit();
        return true;
    }

    Enqueued enqueue(std::uint64_t seed, std::string_view install, std::string_view body) override {
        Lease c(pool_);
        pqxx::work w(*c);
        const auto s = static_cast<std::int64_t>(seed);
        const std::string text(body);
        // Checks and claims the seed in one statement. Of two requests sent at once, the second
        // waits for the first's row lock, then finds the seed used, changes nothing and goes on to
        // the lookup below.
        const pqxx::result used = w.exec_params(
            "UPDATE world_seeds SET used = 1 WHERE seed = $1 AND install = $2 AND used = 0", s, std::string(install));
        if (used.affected_rows() == 1) {
            const auto id =
                w.exec_params1(
                     "INSERT INTO world_submissions (seed, body, state, received_at) VALUES ($1, $2, $3, $4)"
                     " RETURNING id",
                     s, text, kQueued, now())[0]
                    .as<std::int64_t>();
            w.exec_params("SELECT pg_notify($1, '')", kQueuedChannel);
            w.commit();
            return {Enqueued::Kind::queued, id};
        }
        // The same body again counts as a resend and gets the first one's id, so both wait for one
        // answer. An unknown seed or a different body is a conflict.
        const pqxx::result sent = w.exec_params("SELECT id, body FROM world_submissions WHERE seed = $1", s);
        if (!sent.empty() && sent[0][1].as<std::string>() == text)
            return {Enqueued::Kind::sent_before, sent[0][0].as<std::int64_t>()};
        return {Enqueued::Kind::conflict, 0};
    }

    std::unique_ptr<TakenRun> take() override {
        auto lease = std::make_unique<Lease>(pool_);
        auto w = std::make_unique<pqxx::work>(**lease);
        // `state` stays kQueued during the replay; the row lock alone marks the run as taken. An
        // empty result therefore means that nothing is queued or that other workers hold all of
        // it.
        const pqxx::result r = w->exec_params(
            "SELECT id, body FROM world_submissions WHERE state = $1 ORDER BY id LIMIT 1"
            " FOR UPDATE SKIP LOCKED",
            kQueued);
        if (r.empty()) return nullptr;
        const auto id = r[0][0].as<std::int64_t>();
        auto body = r[0][1].as<std::string>();
        return std::make_unique<PgTaken>(std::move(lease), std::move(w), id, std::move(body));
    }

    // Having no answer yet has two meanings, told apart by `given_back`: true when the
    // submission's row isn't there, false when the run is still queued or being replayed.
    std::optional<Answer> answer(std::int64_t id, bool& given_back) override {
        Lease c(pool_);
        pqxx::read_transaction w(*c);
        const pqxx::result r = w.exec_params("SELECT state, status, answer FROM world_submissions WHERE id = $1", id);
        given_back = r.empty();
        if (given_back || r[0][0].as<int>() != kAnswered) return std::nullopt;
        return Answer{r[0][1].as<int>(), r[0][2].as<std::string>()};
    }

    std::vector<TopRow> top(int n) override {
        Lease c(pool_);
        pqxx::read_transaction w(*c);
        const pqxx::result r = w.exec_params(
            "SELECT name, points, seconds, hat, kept_at FROM world_runs ORDER BY points DESC, id LIMIT $1", n);
        std::vector<TopRow> rows;
        for (const pqxx::row& row : r)
            rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, row[0].as<std::string>(),
                            row[1].as<std::int64_t>(), row[2].as<std::int64_t>(), row[3].as<int>(),
                            row[4].as<std::int64_t>()});
        return rows;
    }

    // The listener looks at stop_ about every 200 ms while it listens, so the join is short unless
    // a connect or a callback is under way. stop_ is never set back, so a later watch() would end
    // at once.
    void unwatch() override {
        stop_ = true;
        if (listener_.joinable()) listener_.join();
    }

    // Both callbacks run on the listener's thread, so they must not call unwatch(), which would
    // join itself. Call this once: assigning over a running std::thread ends the program.
    void watch(std::function<void()> queued, std::function<void(std::int64_t)> answered) override {
        listener_ = std::thread([this, queued = std::move(queued), answered = std::move(answered)] {
            while (!stop_) {
                try {
                    pqxx::connection c(pool_.address());
                    Receiver q(c, kQueuedChannel, [&](const std::string&) { queued(); });
                    Receiver a(c, kAnsweredChannel, [&](const std::string& id) { answered(std::stoll(id)); });
                    // What was sent while no one listened is found by the workers' and the
                    // waiting answers' own rounds.
                    queued();
                    while (!stop_) c.await_notification(0, 200000);
                } catch (const std::exception&) {
                    // About a second between attempts, slept in tenths so that unwatch() needn't
                    // wait it out.
                    for (int i = 0; i < 10 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
        });
    }

private:
    Pool pool_;
    std::atomic<bool> stop_{false};
    std::thread listener_;
};
}  // namespace

// The pool opens nothing by itself; migrate() makes the first connection, so a wrong address shows
// up here and not at the first request.
std::unique_ptr<WorldStore> open_postgres_store(const std::string& address, int connections, std::string& error) {
    try {
        auto store = std::make_unique<PgStore>(address, connections);
        store->migrate();
        return store;
    } catch (const std::exception& e) {
        error = std::string("cannot open the PostgreSQL database: ") + e.what();
        return nullptr;
    }
}
