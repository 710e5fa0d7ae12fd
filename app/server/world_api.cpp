#include "app/server/world_api.h"

#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <random>

#include "app/server/answers.h"
#include "app/server/run_record.h"
#include "app/server/world_page.h"
#include "engine/json.h"
#include "engine/json_value.h"

namespace {
// A run is a few kilobytes; two hours of a busy finger stay well under this.
constexpr std::size_t kMostBody = std::size_t{256} * 1024;
constexpr int kMostSeedsAsked = 5;
constexpr int kTopDefault = 10, kTopMost = 100;
constexpr auto kLookAgain = std::chrono::milliseconds(250);
constexpr int kSendAgainSeconds = 5;

void send(httplib::Response& res, const Answer& a) {
    res.status = a.status;
    res.set_content(a.body, "application/json; charset=utf-8");
    if (a.status == 503) res.set_header("Retry-After", std::to_string(kSendAgainSeconds));
}

void too_many(httplib::Response& res, int retry_after, const std::string& who) {
    send(res,
         refusal(429, "too many requests from this " + who + ": try again in " + std::to_string(retry_after) + " s"));
    res.set_header("Retry-After", std::to_string(retry_after));
}

// Seeds from the system's random source, below 2^53 and never 0.
std::vector<std::uint64_t> fresh_seeds(int count) {
    std::random_device source;
    std::vector<std::uint64_t> seeds;
    while (static_cast<int>(seeds.size()) < count) {
        const std::uint64_t s = ((static_cast<std::uint64_t>(source()) << 32) | source()) & (kSeedLimit - 1);
        if (s != 0) seeds.push_back(s);
    }
    return seeds;
}

std::optional<int> top_count(const httplib::Request& req) {
    if (!req.has_param("n")) return kTopDefault;
    const std::string v = req.get_param_value("n");
    int n = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 || n > kTopMost) return std::nullopt;
    return n;
}
}  // namespace

WorldApi::WorldApi(WorldStore& store, ReplayWorkers& workers, AnswerBoard& board, const ApiLimits& limits)
    : store_(store),
      workers_(workers),
      board_(board),
      limits_(limits),
      per_address_(limits.per_address),
      per_install_(limits.per_install),
      http_(std::make_unique<httplib::Server>()) {
    httplib::Server& s = *http_;
    const int threads = limits.http_threads;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    // The library listens with a backlog of 5, built into Debian's copy of it: a burst of phones
    // connecting at once would find the queue full and have their connections reset. The socket
    // is taken here as it is made, to listen on it again with room for the burst (bind()).
    s.set_socket_options([this](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening_ = sock;
    });
    // The body is refused before it is read, let alone parsed, when its length is too much.
    s.set_payload_max_length(kMostBody);
    // The page of a game served from anywhere sends its runs from there: no cookie is ever read,
    // so any origin may.
    s.set_default_headers(
        {{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-store"}, {"Access-Control-Allow-Origin", "*"}});
    s.Options(R"(/api/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, POST");
        res.set_header("Access-Control-Allow-Headers", "Content-Type");
        res.set_header("Access-Control-Max-Age", "86400");
    });
    s.Post("/api/seeds", [this](const httplib::Request& q, httplib::Response& r) { seeds(q, r); });
    s.Post("/api/runs", [this](const httplib::Request& q, httplib::Response& r) { runs(q, r); });
    s.Get("/api/top", [this](const httplib::Request& q, httplib::Response& r) { top(q, r); });
    s.Get("/", [this](const httplib::Request& q, httplib::Response& r) { page(q, r); });
    // Whatever the library refuses by itself (a body over the cap, a path that is none of ours)
    // is said in JSON too.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        const char* why = res.status == 413   ? "a run is 256 KiB at most"
                          : res.status == 404 ? "there is nothing here"
                                              : "the request cannot be read";
        send(res, refusal(res.status, why));
    });
    s.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr e) {
        try {
            std::rethrow_exception(std::move(e));
        } catch (const std::exception& x) {
            std::fprintf(stderr, "whisker-dash-server: %s %s: %s\n", req.method.c_str(), req.path.c_str(), x.what());
        } catch (...) {
            std::fprintf(stderr, "whisker-dash-server: %s %s failed\n", req.method.c_str(), req.path.c_str());
        }
        send(res, refusal(503, "the world table cannot be reached just now"));
    });
}

WorldApi::~WorldApi() = default;

int WorldApi::bind(const std::string& host, int port) {
    const int bound = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
    if (bound >= 0 && ::listen(listening_, SOMAXCONN) != 0) return -1;
    return bound;
}

void WorldApi::serve() { http_->listen_after_bind(); }

void WorldApi::stop() {
    // Answers waiting for replays are given now, so that the answers stop at once.
    board_.close();
    http_->stop();
}

bool WorldApi::address_allowed(const httplib::Request& req, httplib::Response& res) {
    int retry = 0;
    if (per_address_.take(address_key(req.remote_addr), RateLimits::Clock::now(), retry)) return true;
    too_many(res, retry, "address");
    return false;
}

bool WorldApi::install_allowed(const std::string& install, httplib::Response& res) {
    int retry = 0;
    if (per_install_.take(install, RateLimits::Clock::now(), retry)) return true;
    too_many(res, retry, "install");
    return false;
}

void WorldApi::seeds(const httplib::Request& req, httplib::Response& res) {
    if (!address_allowed(req, res)) return;
    std::string why;
    const auto json = engine::JsonValue::parse(req.body, why);
    if (!json) return send(res, refusal(400, "the request is not JSON: " + why));
    const engine::JsonValue* install = json->find("install");
    if (!install || !install->is(engine::JsonValue::Type::string) || !is_install_id(install->text()))
        return send(res, refusal(400, "install must be 32 lower-case hexadecimal digits"));
    const engine::JsonValue* count = json->find("count");
    const auto n = count ? count->whole(1, kMostSeedsAsked) : std::optional<std::int64_t>(1);
    if (!n) return send(res, refusal(400, "count must be a whole number from 1 to 5"));
    if (!install_allowed(install->text(), res)) return;
    std::vector<std::uint64_t> issued;
    if (!store_.issue_seeds(install->text(), fresh_seeds(static_cast<int>(*n)), limits_.most_unused_seeds, issued))
        return send(res, refusal(429, "this install holds " + std::to_string(limits_.most_unused_seeds) +
                                          " unused seeds: send runs with them first"));
    engine::Json j;
    j.begin_object().key("seeds").begin_array();
    for (const std::uint64_t s : issued) j.value(static_cast<double>(s));
    j.end_array().end_object();
    send(res, {201, j.str()});
}

void WorldApi::runs(const httplib::Request& req, httplib::Response& res) {
    if (!address_allowed(req, res)) return;
    std::string why;
    const auto json = engine::JsonValue::parse(req.body, why);
    if (!json) return send(res, refusal(400, "the run is not JSON: " + why));
    RunRecord record;
    RecordFault fault;
    if (!read_run_record(*json, record, fault)) return send(res, refusal(fault.status, fault.why));
    if (!install_allowed(record.install, res)) return;
    const WorldStore::Enqueued q = store_.enqueue(record.seed, record.install, req.body);
    if (q.kind == WorldStore::Enqueued::Kind::conflict)
        return send(res, refusal(409, "that seed was not issued to this install, or another run has used it"));
    workers_.wake();
    send(res, wait_for_answer(q.id));
}

Answer WorldApi::wait_for_answer(std::int64_t id) {
    struct Expecting {
        AnswerBoard& board;
        std::int64_t id;
        ~Expecting() { board.forget(id); }
    } expecting{board_, id};
    board_.expect(id);
    std::uint64_t heard = 0;
    const auto until = AnswerBoard::Clock::now() + limits_.answer_wait;
    Answer a;
    for (;;) {
        bool given_back = false;
        if (auto got = store_.answer(id, given_back)) {
            a = std::move(*got);
            break;
        }
        if (given_back) {
            a = refusal(503, "the run could not be replayed in time: send it again");
            break;
        }
        // A run still queued when the server stops is replayed by the next one to start (or by
        // another server on the same database); its sender asks again.
        if (board_.closed()) {
            a = refusal(503, "the server is stopping: send the run again later for its answer");
            break;
        }
        const auto now = AnswerBoard::Clock::now();
        if (now >= until) {
            a = refusal(503, "the run is still waiting for its replay: send it again later for its answer");
            break;
        }
        board_.wait(id, heard, std::min(now + kLookAgain, until));
    }
    return a;
}

void WorldApi::top(const httplib::Request& req, httplib::Response& res) {
    const auto n = top_count(req);
    if (!n) return send(res, refusal(400, "n must be a whole number from 1 to 100"));
    engine::Json j;
    j.begin_array();
    for (const TopRow& r : store_.top(*n)) {
        j.begin_object().field("rank", static_cast<double>(r.rank)).field("name", r.name);
        j.field("points", static_cast<double>(r.points)).field("seconds", static_cast<double>(r.seconds));
        j.field("hat", r.hat).field("date", iso_date(r.kept_at)).end_object();
    }
    j.end_array();
    send(res, {200, j.str()});
}

void WorldApi::page(const httplib::Request&, httplib::Response& res) {
    res.set_content(world_page(store_.top(kTopMost)), "text/html; charset=utf-8");
    // The page is text and style only: nothing on it may run or load.
    res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
}
