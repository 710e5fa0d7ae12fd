// The world server on loopback, on its embedded SQLite store: a run the game played is kept and
// listed, a tampered one gets its answer, a caller over its rate is held back, and a restart
// keeps the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include "bot_run.h"
#include "fixture.h"
#include "server_process.h"

namespace {
const std::string kInstall = "00112233445566778899aabbccddeeff";
const std::string kOtherInstall = "ffeeddccbbaa99887766554433221100";

// A folder of the test's own, gone with it.
struct TempFolder {
    TempFolder() {
        char name[] = "/tmp/wd-world-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

// The bot's run on `seed`, played as the game plays a world run.
RunRecord played(std::uint64_t seed, const std::string& name = "Tulvi") {
    BotRun how;
    how.world_seed = seed;
    how.install = kInstall;
    how.name = name;
    how.let_go_at = 900;
    bool over = false;
    RunRecord r = record_bot_run(game_atlas(), how, over);
    if (!over) throw std::runtime_error("the bot's run never ended");
    return r;
}

std::int64_t number(const Reply& r, const char* key) {
    const auto j = r.json();
    const engine::JsonValue* v = j ? j->find(key) : nullptr;
    return v ? static_cast<std::int64_t>(v->number()) : -1;
}
}  // namespace

TEST(WorldServer, KeepsAPlayedRunListsItAndStillHasItAfterARestart) {
    TempFolder dir;
    const std::string db = dir.path + "/world.db";
    // A name with every character the page must not take as markup.
    const std::string name = "<i>Tom&\"Jerry'";
    std::string top_before;
    {
        ServerProcess server({"--database", db, "--workers", "2"});
        const std::uint64_t seed = issue_seed(server, kInstall);
        ASSERT_NE(seed, 0u);
        const RunRecord run = played(seed, name);
        ASSERT_GT(run.points, 0);
        const std::string body = write_run_record(run);
        const Reply kept = server.post("/api/runs", body);
        ASSERT_EQ(kept.status, 201) << kept.body;
        EXPECT_EQ(number(kept, "points"), run.points);
        EXPECT_EQ(number(kept, "seconds"), run.seconds);
        EXPECT_EQ(number(kept, "rank"), 1);
        // Its answer lost on the way, the game sends it again (twice at once, here) and gets the
        // same answer each time.
        Reply again[2];
        std::thread other([&] { again[1] = server.post("/api/runs", body); });
        again[0] = server.post("/api/runs", body);
        other.join();
        for (const Reply& r : again) {
            EXPECT_EQ(r.status, 201);
            EXPECT_EQ(r.body, kept.body);
        }

        const Reply top = server.get("/api/top?n=5");
        ASSERT_EQ(top.status, 200);
        const auto rows = top.json();
        ASSERT_TRUE(rows && rows->items().size() == 1) << top.body;
        const engine::JsonValue& row = rows->items()[0];
        EXPECT_EQ(row.find("rank")->number(), 1);
        EXPECT_EQ(row.find("name")->text(), name);
        EXPECT_EQ(row.find("points")->number(), static_cast<double>(run.points));
        EXPECT_EQ(row.find("seconds")->number(), static_cast<double>(run.seconds));
        EXPECT_EQ(row.find("hat")->number(), 0);
        EXPECT_TRUE(std::regex_match(row.find("date")->text(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
        top_before = top.body;

        const Reply page = server.get("/");
        ASSERT_EQ(page.status, 200);
        EXPECT_NE(page.body.find("&lt;i&gt;Tom&amp;&quot;Jerry&#39;"), std::string::npos);
        EXPECT_EQ(page.body.find("<i>Tom"), std::string::npos);
        EXPECT_EQ(server.stop(), 0);
    }
    ServerProcess restarted({"--database", db, "--workers", "2"});
    EXPECT_EQ(restarted.get("/api/top?n=5").body, top_before);
}

// Each case starts from a run the bot played on a seed issued for it, changes one thing and
// sends it: the answer's status, and for a replay, the replay's own points.
struct Tampered {
    const char* what;
    int status;
    std::function<std::string(RunRecord&, const ServerProcess&, std::uint64_t used_seed)> change;
};

std::string with_line(RunRecord& r, InputEvent::Type type, std::int64_t frame) {
    InputEvent e;
    e.type = type;
    e.frame = frame;
    e.yes = true;
    e.seed = 5;
    r.inputs.push_back(e);
    return write_run_record(r);
}

const Tampered kTampered[] = {
    {"more points claimed", 422, [](RunRecord& r, auto&, auto) { return ++r.points, write_run_record(r); }},
    {"more seconds claimed", 422, [](RunRecord& r, auto&, auto) { return ++r.seconds, write_run_record(r); }},
    {"a jump left out", 422,
     [](RunRecord& r, auto&, auto) {
         // The third touch of the run, its press and its release: the cat runs into what it jumped.
         r.inputs.erase(r.inputs.begin() + 4, r.inputs.begin() + 6);
         return write_run_record(r);
     }},
    {"the hat of time said to be worn", 422,
     [](RunRecord& r, auto&, auto) { return r.hat = 20, r.hat_layering = 1, write_run_record(r); }},
    {"a layering the hat has not", 400,
     [](RunRecord& r, auto&, auto) { return r.hat = 36, r.hat_layering = 2, write_run_record(r); }},
    {"another of its install's seeds", 422,
     [](RunRecord& r, const ServerProcess& s, auto) { return r.seed = issue_seed(s, kInstall), write_run_record(r); }},
    {"a seed never issued", 409, [](RunRecord& r, auto&, auto) { return r.seed = 12345, write_run_record(r); }},
    {"another install's seed", 409,
     [](RunRecord& r, const ServerProcess& s, auto) {
         return r.seed = issue_seed(s, kOtherInstall), write_run_record(r);
     }},
    {"a seed another run has used", 409,
     [](RunRecord& r, auto&, std::uint64_t used) { return r.seed = used, write_run_record(r); }},
    {"no JSON", 400, [](RunRecord&, auto&, auto) { return std::string("{\"name\": \"Tulvi\","); }},
    {"a field left out", 400,
     [](RunRecord& r, auto&, auto) {
         std::string body = write_run_record(r);
         return body.replace(body.find("\"points\""), 9, "\"pointz\"");
     }},
    {"a name too long", 400,
     [](RunRecord& r, auto&, auto) { return r.name = "Sixteen letters!", write_run_record(r); }},
    {"a line break in the name", 400,
     [](RunRecord& r, auto&, auto) { return r.name = "Tul\nvi", write_run_record(r); }},
    {"the bot's line", 400, [](RunRecord& r, auto&, auto) { return with_line(r, InputEvent::Type::bot, 20); }},
    {"a seed line", 400, [](RunRecord& r, auto&, auto) { return with_line(r, InputEvent::Type::seed, 0); }},
    {"a line past two hours", 413,
     [](RunRecord& r, auto&, auto) { return with_line(r, InputEvent::Type::back, kMostRunFrames); }},
    {"over 256 KiB", 413,
     [](RunRecord& r, auto&, auto) {
         std::string body = write_run_record(r);
         return body.insert(body.find("\"inputs\":\"") + 10, std::string(300 * 1024, '#'));
     }},
};

TEST(WorldServer, AnswersEachTamperedRun) {
    TempFolder dir;
    ServerProcess server(
        {"--database", dir.path + "/world.db", "--workers", "4", "--per-install", "1000", "--per-address", "1000"});
    std::uint64_t used = 0;
    for (const Tampered& t : kTampered) {
        SCOPED_TRACE(t.what);
        const std::uint64_t seed = issue_seed(server, kInstall);
        ASSERT_NE(seed, 0u);
        RunRecord run = played(seed);
        const RunRecord honest = run;
        const Reply r = server.post("/api/runs", t.change(run, server, used));
        EXPECT_EQ(r.status, t.status) << r.body;
        const auto j = r.json();
        ASSERT_TRUE(j && (t.status == 422 || j->find("error"))) << r.body;
        // A replay refused with its own figures; a claim that was only overstated shows the truth.
        if (t.status == 422 && run.inputs.size() == honest.inputs.size() && run.hat == honest.hat && run.seed == seed) {
            EXPECT_EQ(number(r, "points"), honest.points);
        }
        if (t.status == 422) used = run.seed;
    }
    // Nothing of it reached the table.
    EXPECT_EQ(server.get("/api/top").body, "[]");
    EXPECT_EQ(server.get("/api/top?n=101").status, 400);
    EXPECT_EQ(server.get("/api/top?n=x").status, 400);
}

TEST(WorldServer, HoldsBackAnInstallAndAnAddressOverTheirRates) {
    TempFolder dir;
    ServerProcess server({"--database", dir.path + "/world.db", "--per-install", "3", "--per-address", "5"});
    for (int i = 0; i < 3; ++i) EXPECT_NE(issue_seed(server, kInstall), 0u);
    const Reply held = server.post("/api/seeds", "{\"install\":\"" + kInstall + "\"}");
    EXPECT_EQ(held.status, 429) << held.body;
    EXPECT_GE(std::atoi(held.retry_after.c_str()), 1);
    // Another install from the same address has its own allowance, until the address's is spent.
    EXPECT_NE(issue_seed(server, kOtherInstall), 0u);
    EXPECT_EQ(server.post("/api/seeds", "{\"install\":\"" + kOtherInstall + "\"}").status, 429);
    // A run is held back the same way, before anything of it is replayed.
    RunRecord run = played(1);
    EXPECT_EQ(server.post("/api/runs", write_run_record(run)).status, 429);
}
