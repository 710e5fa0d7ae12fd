// Two world servers sharing one PostgreSQL database, started by the test: a thousand runs sent
// to them at once are each replayed and kept once, whichever server's worker takes them, and the
// table ranks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <pqxx/pqxx>
#include <thread>

#include "bot_run.h"
#include "fixture.h"
#include "postgres_cluster.h"
#include "server_process.h"

namespace {
constexpr int kRuns = 1000;
// 1000 runs at four an install make 250 installs.
constexpr int kSeedsAnInstall = 4;
constexpr int kRecorders = 8;

// Gives 32 hex digits, with room for the ending null: runs 0 to 3 get an id ending in 1, runs 4 to
// 7 one ending in 2, and run 999 one ending in fa.
std::string install_of(int i) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", i / kSeedsAnInstall + 1);
    return id;
}
}  // namespace

TEST(WorldServerOnPostgres, TwoServersKeepEachOfAThousandRunsOnceAndRankThem) {
    // Declared before the servers, so it is destroyed after them and they never outlive their
    // database.
    PostgresCluster pg;
    // All requests come from the loopback address, so the rates are raised far above what the test
    // sends; otherwise some could be answered 429.
    const std::vector<std::string> args = {"--database",    pg.address(), "--workers",     "4",
                                           "--per-address", "1000000",    "--per-install", "1000000"};
    ServerProcess a(args), b(args);
    const ServerProcess* servers[] = {&a, &b};

    // Seeds from both servers; each is the run of one install.
    std::vector<RunRecord> runs(kRuns);
    // Both vectors get their full size now: the threads below write to separate elements, which
    // needs no lock as long as nothing is resized.
    std::vector<BotRun> how(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        how[i].install = install_of(i);
        how[i].world_seed = issue_seed(*servers[i % 2], how[i].install);
        ASSERT_NE(how[i].world_seed, 0u);
        how[i].session_seed = static_cast<std::uint64_t>(i);
        // The product is taken before the remainder, so runs end at varied lengths: run 1 lets go
        // at frame 337, run 25 at 325 (925 % 900 = 25). The range is 300 to 1199, well inside
        // most_frames.
        how[i].let_go_at = 300 + 37 * i % 900;
        how[i].name = "run " + std::to_string(i);
    }
    std::vector<std::thread> recorders;
    std::atomic<int> unfinished{0};
    for (int t = 0; t < kRecorders; ++t)
        recorders.emplace_back([&, t] {
            // Each thread strides by the thread count, so thread 0 records runs 0, 8, 16 and so
            // on, 125 each, with no run shared.
            for (int i = t; i < kRuns; i += kRecorders) {
                bool over = false;
                runs[i] = record_bot_run(game_atlas(), how[i], over);
                unfinished += !over;
            }
        });
    for (std::thread& t : recorders) t.join();
    ASSERT_EQ(unfinished, 0);

    // All at once, half to each server.
    std::vector<Reply> replies(kRuns);
    std::vector<std::thread> senders;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i)
        senders.emplace_back(
            [&, i] { replies[i] = servers[(i / 2) % 2]->post("/api/runs", write_run_record(runs[i])); });
    for (std::thread& t : senders) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds_for_1000", std::to_string(seconds));
    std::printf("%d runs answered in %.1f s\n", kRuns, seconds);

    for (int i = 0; i < kRuns; ++i) {
        ASSERT_EQ(replies[i].status, 201) << i << ": " << replies[i].body;
        const auto j = replies[i].json();
        EXPECT_EQ(j->find("points")->number(), static_cast<double>(runs[i].points)) << i;
        const double rank = j->find("rank")->number();
        // Other runs are still arriving when a rank is given, so only its range can be checked
        // here; the final order is checked below.
        EXPECT_TRUE(rank >= 1 && rank <= kRuns) << i;
    }

    // Each kept once, and every queued run answered.
    pqxx::connection c(pg.address());
    pqxx::read_transaction w(c);
    // Equal counts rule out both a lost run and a seed or submission stored twice; COUNT(DISTINCT)
    // also skips nulls, so a missing value would show.
    const pqxx::row kept = w.exec1("SELECT COUNT(*), COUNT(DISTINCT seed), COUNT(DISTINCT submission) FROM world_runs");
    EXPECT_EQ(kept[0].as<int>(), kRuns);
    EXPECT_EQ(kept[1].as<int>(), kRuns);
    EXPECT_EQ(kept[2].as<int>(), kRuns);
    EXPECT_EQ(w.exec1("SELECT COUNT(*) FROM world_submissions WHERE state <> 1")[0].as<int>(), 0);

    // The top 100, the same from either server: the best points first, each row the run of its name.
    const Reply top = a.get("/api/top?n=100");
    ASSERT_EQ(top.status, 200);
    EXPECT_EQ(b.get("/api/top?n=100").body, top.body);
    std::map<std::string, const RunRecord*> by_name;
    for (const RunRecord& r : runs) by_name[r.name] = &r;
    std::vector<std::int64_t> best;
    for (const RunRecord& r : runs) best.push_back(r.points);
    // Sorting through reverse iterators puts the highest points first.
    std::sort(best.rbegin(), best.rend());
    const auto rows = top.json();
    ASSERT_EQ(rows->items().size(), 100u);
    std::map<std::string, int> listed;
    for (std::size_t k = 0; k < 100; ++k) {
        const engine::JsonValue& row = rows->items()[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(row.find("rank")->number(), static_cast<double>(k + 1));
        // Compared by position, so runs tied on points may be listed in either order; the row is
        // then matched to its own run by name.
        EXPECT_EQ(row.find("points")->number(), static_cast<double>(best[k]));
        const RunRecord* r = by_name.at(row.find("name")->text());
        EXPECT_EQ(row.find("points")->number(), static_cast<double>(r->points));
        EXPECT_EQ(row.find("seconds")->number(), static_cast<double>(r->seconds));
        // The count starts at 0, so a name's first row gives 1 and a repeat would give 2.
        EXPECT_EQ(++listed[r->name], 1);
    }
}
