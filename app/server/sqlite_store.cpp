/*
 * Keeps seeds, submitted runs and the world table in one SQLite file that a single process holds.
 * A seed is issued to an install, spent when its run is queued, and the run is then handed out by
 * take as a SqliteTaken, which is kept, refused, given back or, if dropped, queued again. One
 * mutex covers the connection and the in-memory note of which runs are out. Failing SQL throws,
 * and an open transaction rolls back as the exception passes.
 */
#include "app/server/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>

#include "app/server/answers.h"

namespace {
// Each step takes the schema from the version before it to its own; a step, once released, is
// never changed: a new one is added below it.
constexpr const char* kMigrations[] = {
    "CREATE TABLE world_seeds (seed INTEGER PRIMARY KEY, install TEXT NOT NULL, issued_at INTEGER NOT NULL,"
    " used INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX world_seeds_unused ON world_seeds (install) WHERE used = 0;"
    "CREATE TABLE world_submissions (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " seed INTEGER NOT NULL UNIQUE REFERENCES world_seeds (seed), body TEXT NOT NULL, state INTEGER NOT NULL,"
    " status INTEGER, answer TEXT, received_at INTEGER NOT NULL);"
    "CREATE INDEX world_submissions_queued ON world_submissions (id) WHERE state = 0;"
    "CREATE TABLE world_runs (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " submission INTEGER NOT NULL UNIQUE REFERENCES world_submissions (id), seed INTEGER NOT NULL UNIQUE,"
    " name TEXT NOT NULL, points INTEGER NOT NULL, seconds INTEGER NOT NULL, hat INTEGER NOT NULL,"
    " kept_at INTEGER NOT NULL);"
    "CREATE INDEX world_runs_order ON world_runs (points DESC, id);",
};
// A submission's state: waiting in the queue (or being replayed), or answered. Which of the queued
// runs are being replayed is this process's alone to know, so it is kept in memory, not written.
constexpr int kQueued = 0, kAnswered = 1;

// Whole seconds since the Unix epoch, as the issued_at, received_at and kept_at columns hold them.
std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// One prepared statement, its parameters bound in order, stepped row by row.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite numbers parameters from 1, hence the step before use. The count is not set back, so a
    // Statement serves one execution and a loop makes a new one each time round.
    Statement& bind(std::int64_t v) {
        sqlite3_bind_int64(st_, ++n_, v);
        return *this;
    }
    Statement& bind(std::string_view v) {
        // SQLITE_TRANSIENT has SQLite copy the text, so the caller's view may end before the
        // statement is stepped.
        sqlite3_bind_text(st_, ++n_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // A row came; false when there are no more.
    bool row() {
        // The first step is what executes the statement, so a write has no effect until row or run
        // is called.
        const int r = sqlite3_step(st_);
        if (r == SQLITE_ROW) return true;
        if (r == SQLITE_DONE) return false;
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(st_)));
    }
    void run() {
        while (row()) {
        }
    }
    // A NULL reads as 0 here; where the two differ, is_null has to be asked first.
    std::int64_t integer(int col) const { return sqlite3_column_int64(st_, col); }
    bool is_null(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
    std::string text(int col) const {
        // The text is fetched before its length, since fetching may convert the value and change
        // its byte count. NULL becomes an empty string.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, col))) : std::string();
    }

private:
    sqlite3_stmt* st_ = nullptr;
    int n_ = 0;
};

class SqliteStore;

// A run handed out by take. It refers back to the store, which must outlive it.
class SqliteTaken : public TakenRun {
public:
    SqliteTaken(SqliteStore& store, std::int64_t id, std::string body) : store_(store) {
        id_ = id;
        body_ = std::move(body);
    }
    ~SqliteTaken() override;
    Answer keep(const KeptRun& run) override;
    void refuse(const Answer& answer) override;
    void give_back() override;

private:
    SqliteStore& store_;
    // Set once a finishing step has begun, whether or not it succeeds; the destructor requeues
    // only while it is false.
    bool done_ = false;
};

class SqliteStore : public WorldStore {
public:
    ~SqliteStore() override {
        // The database is closed before the lock file, so that another server can get the lock
        // only after this one has let go of the data.
        if (db_) sqlite3_close_v2(db_);
        if (lock_fd_ >= 0) ::close(lock_fd_);
    }

    bool open(const std::string& path, std::string& error) {
        // One server a file: the queue's runs being replayed belong to the process that holds it.
        lock_fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock_fd_ < 0) return error = "cannot open " + path + ".lock", false;
        // The kernel drops this lock when the process ends, so a lock file left behind by a crash
        // does not block the next start.
        if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) return error = "another world server is using " + path, false;
        // SQLite usually gives a handle even when opening fails; it carries the error text and is
        // closed by the destructor.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK)
            return error = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"), false;
        sqlite3_busy_timeout(db_, 5000);
        try {
            exec("PRAGMA journal_mode = WAL");
            exec("PRAGMA foreign_keys = ON");
            migrate();
        } catch (const std::exception& e) {
            return error = path + ": " + e.what(), false;
        }
        return true;
    }

    bool issue_seeds(std::string_view install, const std::vector<std::uint64_t>& seeds, int most_unused,
                     std::vector<std::uint64_t>& issued) override {
        const std::lock_guard<std::mutex> hold(lock_);
        Transaction t(*this);
        Statement count(db_, "SELECT COUNT(*) FROM world_seeds WHERE install = ? AND used = 0");
        count.bind(install).row();
        // All or nothing: with most_unused 10 and 8 unused, asking for 2 passes and asking for 3
        // issues none. The count and the inserts share a transaction, so the count still holds
        // when the rows are added.
        if (count.integer(0) + static_cast<std::int64_t>(seeds.size()) > most_unused) return false;
        for (const std::uint64_t s : seeds) {
            Statement add(db_,
                          "INSERT INTO world_seeds (seed, install, issued_at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING");
            add.bind(static_cast<std::int64_t>(s)).bind(install).bind(now()).run();
            // A seed that already exists is skipped and changes no row, so issued can come out
            // shorter than seeds.
            if (sqlite3_changes(db_) == 1) issued.push_back(s);
        }
        t.commit();
        return true;
    }

    // The UPDATE both checks and spends the seed: it changes one row only when the seed exists,
    // belongs to this install and is unused. Spending and queueing commit together, so a failure
    // in between leaves the seed unused.
    Enqueued enqueue(std::uint64_t seed, std::string_view install, std::string_view body) override {
        const std::lock_guard<std::mutex> hold(lock_);
        Transaction t(*this);
        const auto s = static_cast<std::int64_t>(seed);
        Statement use(db_, "UPDATE world_seeds SET used = 1 WHERE seed = ? AND install = ? AND used = 0");
        use.bind(s).bind(install).run();
        if (sqlite3_changes(db_) == 1) {
            Statement add(
                db_, "INSERT INTO world_submissions (seed, body, state, received_at) VALUES (?, ?, ?, ?) RETURNING id");
            add.bind(s).bind(body).bind(kQueued).bind(now()).row();
            const std::int64_t id = add.integer(0);
            // Steps the INSERT to its end, because SQLite refuses to commit while a writing
            // statement is still in progress.
            add.run();
            t.commit();
            return {Enqueued::Kind::queued, id};
        }
        Statement sent(db_, "SELECT id, body FROM world_submissions WHERE seed = ?");
        sent.bind(s);
        // The same body sent again gets the id it already has, so a sender can repeat a request
        // whose reply was lost. An unknown seed, another install's seed or a different body is a
        // conflict.
        if (sent.row() && sent.text(1) == body) return {Enqueued::Kind::sent_before, sent.integer(0)};
        return {Enqueued::Kind::conflict, 0};
    }

    // The queue is taken in the order it was sent; runs being replayed are skipped. The queue's
    // state value is written into the text, so that its partial index serves the search.
    std::unique_ptr<TakenRun> take() override {
        const std::lock_guard<std::mutex> hold(lock_);
        Statement next(db_, "SELECT id, body FROM world_submissions WHERE state = 0 AND id > ? ORDER BY id LIMIT ?");
        // Enough rows to come past every run being replayed.
        next.bind(after_).bind(static_cast<std::int64_t>(replaying_.size()) + 1);
        while (next.row()) {
            const std::int64_t id = next.integer(0);
            if (replaying_.contains(id)) continue;
            replaying_.insert(id);
            after_ = std::max(after_, id);
            return std::make_unique<SqliteTaken>(*this, id, next.text(1));
        }
        return nullptr;
    }

    std::optional<Answer> answer(std::int64_t id, bool& given_back) override {
        const std::lock_guard<std::mutex> hold(lock_);
        Statement q(db_, "SELECT state, status, answer FROM world_submissions WHERE id = ?");
        q.bind(id);
        // give_back deletes the row, so a missing row is read as given back. An empty result with
        // given_back false means the run is still waiting or being replayed.
        given_back = !q.row();
        if (given_back || q.integer(0) != kAnswered) return std::nullopt;
        return Answer{static_cast<int>(q.integer(1)), q.text(2)};
    }

    std::vector<TopRow> top(int n) override {
        const std::lock_guard<std::mutex> hold(lock_);
        // Equal points are ordered by id, the earlier run first; keep counts places by the same
        // rule, and the two must stay alike.
        Statement q(db_, "SELECT name, points, seconds, hat, kept_at FROM world_runs ORDER BY points DESC, id LIMIT ?");
        q.bind(n);
        std::vector<TopRow> rows;
        while (q.row())
            rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, q.text(0), q.integer(1), q.integer(2),
                            static_cast<int>(q.integer(3)), q.integer(4)});
        return rows;
    }

    // The finishing steps of a taken run, each in a transaction of its own.
    Answer keep(std::int64_t id, const KeptRun& run) {
        const std::lock_guard<std::mutex> hold(lock_);
        // Destruction runs backwards: the transaction ends first, then the run is struck from
        // replaying_, and the mutex is released last. No other thread can take the run in between.
        Finished finished{*this, id};
        Transaction t(*this);
        Statement add(db_,
                      "INSERT INTO world_runs (submission, seed, name, points, seconds, hat, kept_at)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id");
        add.bind(id).bind(static_cast<std::int64_t>(run.seed)).bind(run.name).bind(run.points).bind(run.seconds);
        add.bind(static_cast<std::int64_t>(run.hat)).bind(now()).row();
        const std::int64_t run_id = add.integer(0);
        add.run();
        // Counts the runs ahead of the new one. With 90 and 57 in the table, a new 57 has two
        // ahead and gets place 3; its own row is left out by id < ?.
        Statement above(db_, "SELECT COUNT(*) FROM world_runs WHERE points > ? OR (points = ? AND id < ?)");
        above.bind(run.points).bind(run.points).bind(run_id).row();
        Answer a = kept_answer(run.points, run.seconds, above.integer(0) + 1);
        // Written in the same transaction as the table row, so a run cannot be in the table while
        // its submission still counts as queued.
        answered(id, a);
        t.commit();
        return a;
    }
    void refuse(std::int64_t id, const Answer& a) {
        const std::lock_guard<std::mutex> hold(lock_);
        Finished finished{*this, id};
        // A single UPDATE outside BEGIN is a transaction by itself in SQLite, so none is opened
        // here.
        answered(id, a);
    }
    void give_back(std::int64_t id) {
        const std::lock_guard<std::mutex> hold(lock_);
        Finished finished{*this, id};
        Transaction t(*this);
        // Must come before the DELETE, as the seed is looked up through the submission's row. With
        // the row gone first, no seed would match and it would stay spent.
        Statement seed(
            db_, "UPDATE world_seeds SET used = 0 WHERE seed = (SELECT seed FROM world_submissions WHERE id = ?)");
        seed.bind(id).run();
        Statement drop(db_, "DELETE FROM world_submissions WHERE id = ?");
        drop.bind(id).run();
        t.commit();
    }
    // A run dropped unfinished is the queue's again, from where it stands.
    void requeue(std::int64_t id) {
        // Nothing is written: the row's state was still queued, and only the memory of it being
        // out has to go.
        const std::lock_guard<std::mutex> hold(lock_);
        replaying_.erase(id);
        after_ = std::min(after_, id - 1);
    }

private:
    // A finishing step's run is no longer being replayed, written or not: when the write fails,
    // the run is still queued in the file and is taken again.
    struct Finished {
        SqliteStore& s;
        std::int64_t id;
        ~Finished() {
            s.replaying_.erase(id);
            // The search asks for ids above after_, so id - 1 brings this run back into view.
            // After a successful write this costs only a second look at later runs that are still
            // out.
            s.after_ = std::min(s.after_, id - 1);
        }
    };
    // Rolled back unless committed.
    class Transaction {
    public:
        // IMMEDIATE takes the write lock at the start, where the busy timeout can wait for it. A
        // transaction that began by reading could fail when it came to write.
        explicit Transaction(SqliteStore& s) : s_(s) { s_.exec("BEGIN IMMEDIATE"); }
        ~Transaction() {
            // Calls SQLite directly because exec throws, and this may run while another exception
            // is passing.
            if (!done_) sqlite3_exec(s_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        void commit() {
            s_.exec("COMMIT");
            // Reached only when COMMIT worked; if it threw, the destructor still rolls back.
            done_ = true;
        }

    private:
        SqliteStore& s_;
        bool done_ = false;
    };

    void exec(const char* sql) {
        char* why = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &why) != SQLITE_OK) {
            // The message belongs to SQLite, so it is copied before it is freed and then thrown.
            const std::string e = why ? why : "failed";
            sqlite3_free(why);
            throw std::runtime_error(e);
        }
    }
    // All steps and the new version number share one transaction, so a failing step leaves the
    // file at its old version.
    void migrate() {
        Transaction t(*this);
        exec("CREATE TABLE IF NOT EXISTS world_schema (version INTEGER NOT NULL)");
        Statement v(db_, "SELECT MAX(version) FROM world_schema");
        v.row();
        // MAX over an empty table gives one row holding NULL, which stands for version 0. A new
        // file thus runs every step, and a file at version 1 starts with kMigrations[1], if there
        // is one.
        const std::int64_t at = v.is_null(0) ? 0 : v.integer(0);
        v.run();
        constexpr auto kSteps = static_cast<std::int64_t>(std::size(kMigrations));
        if (at > kSteps) throw std::runtime_error("the file's schema is newer than this server");
        for (std::int64_t step = at; step < kSteps; ++step) exec(kMigrations[step]);
        Statement(db_, "DELETE FROM world_schema").run();
        Statement(db_, "INSERT INTO world_schema (version) VALUES (?)").bind(kSteps).run();
        t.commit();
    }
    void answered(std::int64_t id, const Answer& a) {
        Statement q(db_, "UPDATE world_submissions SET state = ?, status = ?, answer = ? WHERE id = ?");
        // Takes neither the mutex nor a transaction: keep and refuse hold the mutex, and keep has
        // this write join its own transaction.
        q.bind(kAnswered).bind(a.status).bind(a.body).bind(id).run();
    }

    sqlite3* db_ = nullptr;
    int lock_fd_ = -1;
    std::mutex lock_;
    // Ids handed out and not yet finished. It starts empty, so runs left queued by an earlier
    // process are taken again.
    std::set<std::int64_t> replaying_;
    // New runs cannot slip in below this mark, because AUTOINCREMENT does not reuse ids, even
    // those of deleted rows.
    std::int64_t after_ = 0;  // every queued run up to this id is being replayed
};

SqliteTaken::~SqliteTaken() {
    if (done_) return;
    try {
        store_.requeue(id_);
    } catch (const std::exception&) {
        // Left as being replayed: the next start puts it back in the queue.
    }
}
Answer SqliteTaken::keep(const KeptRun& run) {
    // Set before the call: if the store throws, its Finished has already freed the run, and a
    // requeue from the destructor could free it again after another worker has taken it.
    done_ = true;
    return store_.keep(id_, run);
}
void SqliteTaken::refuse(const Answer& answer) {
    done_ = true;
    store_.refuse(id_, answer);
}
void SqliteTaken::give_back() {
    done_ = true;
    store_.give_back(id_);
}
}  // namespace

std::unique_ptr<WorldStore> open_sqlite_store(const std::string& path, std::string& error) {
    auto store = std::make_unique<SqliteStore>();
    // On failure the half-opened store is destroyed here, which closes whatever open had got hold
    // of.
    if (!store->open(path, error)) return nullptr;
    return store;
}
