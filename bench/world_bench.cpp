// The world server's figures, as one table:
//   replays per second on one core (the bot's world runs of 10 to 40 s, replayed as the server
//   replays them), the memory a replay worker holds (the peak resident memory of a server with 9
//   workers less that of one with 1, under the same load, per added worker), and the time a
//   submission waits for its answer with 50 clients sending runs at once, on SQLite and on
//   PostgreSQL flushing to the disk as they would in use (p50, p99, and the runs answered a
//   second), each server with one replay worker a core.
//   wd_world_bench [RUNS_PER_CLIENT]
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/server/replay.h"
#include "engine/atlas.h"
#include "server/bot_run.h"
#include "server/postgres_cluster.h"
#include "server/server_process.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kClients = 50;
constexpr int kRecords = 200;  // the runs replayed for the speed of one core
constexpr int kFewWorkers = 1, kManyWorkers = 9;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

long resident_kb(const std::string& process, const char* what) {
    std::ifstream status("/proc/" + process + "/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == what) {
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

// Bot runs recorded on `threads` threads, as the game plays world runs.
std::vector<RunRecord> record(const engine::Atlas& atlas, std::vector<BotRun> how, int threads) {
    std::vector<RunRecord> runs(how.size());
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (std::size_t i = static_cast<std::size_t>(t); i < how.size(); i += static_cast<std::size_t>(threads)) {
                bool over = false;
                runs[i] = record_bot_run(atlas, how[i], over);
            }
        });
    for (std::thread& t : pool) t.join();
    return runs;
}

BotRun bot_run(std::uint64_t seed, int i) {
    BotRun how;
    how.world_seed = seed;
    how.session_seed = static_cast<std::uint64_t>(i);
    how.let_go_at = 600 + 631 * i % 1800;
    how.hat = i % 3 == 0 ? 36 : 0;
    how.name = "run " + std::to_string(i);
    char install[33];
    std::snprintf(install, sizeof install, "%032x", i / 16 + 1);
    how.install = install;
    return how;
}

struct Answers {
    double p50_ms = 0, p99_ms = 0, per_second = 0;
    int refused = 0;
};

// 50 clients at once, each sending its share of the runs one after the other.
Answers submit(const ServerProcess& server, const std::vector<RunRecord>& runs) {
    std::vector<double> ms(runs.size());
    std::atomic<int> refused{0};
    std::vector<std::thread> clients;
    const auto start = Clock::now();
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (std::size_t i = static_cast<std::size_t>(c); i < runs.size(); i += kClients) {
                const auto t = Clock::now();
                const Reply r = server.post("/api/runs", write_run_record(runs[i]));
                ms[i] = seconds_since(t) * 1000;
                refused += r.status != 201;
            }
        });
    for (std::thread& t : clients) t.join();
    Answers a;
    a.per_second = static_cast<double>(runs.size()) / seconds_since(start);
    std::sort(ms.begin(), ms.end());
    a.p50_ms = ms[ms.size() / 2];
    a.p99_ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    a.refused = refused;
    return a;
}

struct Served {
    Answers answers;
    long peak_kb = 0;  // the server's peak resident memory
};

Served on_server(const engine::Atlas& atlas, const std::string& database, int runs_per_client, int workers = 0) {
    std::vector<std::string> args = {"--database", database, "--per-address", "1000000", "--per-install", "1000000"};
    if (workers > 0) args.insert(args.end(), {"--workers", std::to_string(workers)});
    ServerProcess server(args);
    std::vector<BotRun> how;
    for (int i = 0; i < kClients * runs_per_client; ++i) {
        BotRun b = bot_run(0, i);
        b.world_seed = issue_seed(server, b.install);
        how.push_back(b);
    }
    Served s;
    s.answers = submit(server, record(atlas, how, static_cast<int>(std::thread::hardware_concurrency())));
    s.peak_kb = resident_kb(std::to_string(server.pid()), "VmHWM:");
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs_per_client = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(WD_TEST_ASSETS, error)) {
        std::fprintf(stderr, "wd_world_bench: %s\n", error.c_str());
        return 2;
    }
    std::vector<BotRun> how;
    for (int i = 0; i < kRecords; ++i) how.push_back(bot_run(1000003ull * static_cast<std::uint64_t>(i + 1), i));
    const std::vector<RunRecord> runs = record(atlas, how, static_cast<int>(std::thread::hardware_concurrency()));
    std::int64_t frames = 0;
    const auto start = Clock::now();
    for (const RunRecord& r : runs) frames += replay_run(atlas, r).frames;
    const double took = seconds_since(start);

    char tmp[] = "/tmp/wd-world-bench-XXXXXX";
    const std::string dir = ::mkdtemp(tmp);
    const Served few = on_server(atlas, dir + "/few.db", runs_per_client, kFewWorkers);
    const Served many = on_server(atlas, dir + "/many.db", runs_per_client, kManyWorkers);
    const Served sqlite = on_server(atlas, dir + "/world.db", runs_per_client);
    std::filesystem::remove_all(dir);
    Served postgres;
    {
        PostgresCluster pg(true);
        postgres = on_server(atlas, pg.address(), runs_per_client);
    }

    std::printf("| measure | measured |\n|---|---|\n");
    std::printf("| replays per second, one core (%d runs, %.0f frames each on average) | %.0f (%.0f frames/s) |\n",
                kRecords, static_cast<double>(frames) / kRecords, kRecords / took, static_cast<double>(frames) / took);
    const auto mib = [](long kb) { return static_cast<double>(kb) / 1024; };
    std::printf("| memory per replay worker (peak: %.1f MiB with %d worker, %.1f MiB with %d) | %.2f MiB |\n",
                mib(few.peak_kb), kFewWorkers, mib(many.peak_kb), kManyWorkers,
                mib(many.peak_kb - few.peak_kb) / (kManyWorkers - kFewWorkers));
    std::printf("| answer to a run, %d clients at once, SQLite (%d runs) | p50 %.1f ms, p99 %.1f ms, %.0f runs/s%s |\n",
                kClients, kClients * runs_per_client, sqlite.answers.p50_ms, sqlite.answers.p99_ms,
                sqlite.answers.per_second, sqlite.answers.refused ? " (some refused)" : "");
    std::printf(
        "| answer to a run, %d clients at once, PostgreSQL (%d runs) | p50 %.1f ms, p99 %.1f ms, %.0f runs/s%s |\n",
        kClients, kClients * runs_per_client, postgres.answers.p50_ms, postgres.answers.p99_ms,
        postgres.answers.per_second, postgres.answers.refused ? " (some refused)" : "");
    std::printf("| replay workers on each server | %u |\n", std::thread::hardware_concurrency());
    return 0;
}
