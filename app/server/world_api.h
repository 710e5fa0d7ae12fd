#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/server/answer_board.h"
#include "app/server/rate_limits.h"
#include "app/server/replay_workers.h"
#include "app/server/world_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// What the API allows a caller; the defaults are the command line's.
struct ApiLimits {
    int per_address = 60;                  // requests a minute to the two POSTs, per address
    int per_install = 12;                  // ... per install
    int most_unused_seeds = 20;            // an install holds at most this many seeds it has not sent runs with
    std::chrono::seconds answer_wait{60};  // how long an answer waits for its run's replay
    int http_threads = 64;                 // answers under way at once; the rest wait their turn
};

// The world server's HTTP API, on cpp-httplib:
//   POST /api/seeds  {"install": ID, "count": 1-5}  -> 201 {"seeds": [...]}  single-use seeds for world runs
//   POST /api/runs   a run (run_record.h)           -> 201 {"points", "seconds", "rank"} when its replay ends
//                    with the claim; 422 {"error", "points", "seconds", "run_over"} when not; 400 malformed;
//                    409 a seed unknown, another install's or used; 413 over 256 KiB or two hours of frames;
//                    429 over a rate limit (with Retry-After); 503 not replayed in time (send it again)
//   GET /api/top?n=N (1-100, default 10)            -> 200 [{"rank", "name", "points", "seconds", "hat", "date"}]
//   GET /                                           -> the world table's page, its best 100
// Every answer but the page is JSON; a refusal says why in "error".
class WorldApi {
public:
    WorldApi(WorldStore& store, ReplayWorkers& workers, AnswerBoard& board, const ApiLimits& limits);
    ~WorldApi();
    // Binds to the host and port (0: any free one); the port, or -1 when it cannot.
    int bind(const std::string& host, int port);
    // Answers until stop() is called from any thread.
    void serve();
    void stop();

private:
    void seeds(const httplib::Request& req, httplib::Response& res);
    void runs(const httplib::Request& req, httplib::Response& res);
    void top(const httplib::Request& req, httplib::Response& res);
    void page(const httplib::Request& req, httplib::Response& res);
    // False, with the answer given, when the address has spent its allowance.
    bool address_allowed(const httplib::Request& req, httplib::Response& res);
    bool install_allowed(const std::string& install, httplib::Response& res);
    Answer wait_for_answer(std::int64_t id);

    WorldStore& store_;
    ReplayWorkers& workers_;
    AnswerBoard& board_;
    ApiLimits limits_;
    RateLimits per_address_, per_install_;
    std::unique_ptr<httplib::Server> http_;
    int listening_ = -1;  // the socket it listens on
};
