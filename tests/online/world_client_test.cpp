// The game's side of the world table, on the headless game with the server's answers handed in
// as an input script's world lines: the switch, the seeds, a world run's record (which the
// server's own replay plays to the same figures), and the queue through every kind of answer.
#include <gtest/gtest.h>

#include "app/server/replay.h"
#include "bot/bot.h"
#include "control/control.h"
#include "engine/dump.h"
#include "engine/ini.h"
#include "engine/json_value.h"
#include "fixture.h"
#include "hats/hat_catalogue.h"
#include "online/run_queue.h"
#include "online/world_settings.h"
#include "platform/input/script_player.h"
#include "screens/buttens.h"
#include "world/player.h"

namespace {
std::string world_ini(std::vector<std::uint64_t> seeds, bool on = true) {
    WorldSettings s;
    s.on = on;
    s.name = "Mia";
    s.install = "0123456789abcdef0123456789abcdef";
    s.seeds = std::move(seeds);
    return s.text();
}

// The server's answer to the oldest request waiting, as a script's world line hands it in.
void answer(GameRun& run, int status, std::string body = {}) {
    InputEvent e;
    e.type = InputEvent::Type::world;
    e.status = status;
    e.text = std::move(body);
    apply_event(run.game, nullptr, e);
    run.step();
}

// The paths of the world table's requests, in order.
std::vector<std::string> asked(const GameRun& run) {
    std::vector<std::string> paths;
    for (const std::string& e : run.log_of("world")) {
        std::string why;
        paths.push_back(engine::JsonValue::parse(e, why)->find("path")->text());
    }
    return paths;
}

std::vector<QueuedRun> queue_of(const GameRun& run) {
    const auto it = run.storage.files.find(RunQueue::kFile);
    return it == run.storage.files.end() ? std::vector<QueuedRun>{} : RunQueue::read(it->second);
}

const WorldClient& world(const GameRun& run) { return run.session->world(); }

// The bot plays the run until it lets go at `let_go` frames; then the run ends as the cat meets
// what comes. The frame the run room started in is left to the caller.
void bot_plays(GameRun& run, int let_go, const std::function<void(std::int64_t)>& also = {}) {
    Bot bot;
    for (std::int64_t f = 0; f < 60 * 60 * 10; ++f) {
        if (f < let_go) bot.before_frame(run.game);
        if (f == let_go && run.game.input().held()) run.game.input().touch_up();
        if (also) also(f);
        run.step();
        if (!run.game.exists<player>()) return;
    }
    throw std::runtime_error("the bot's run never ended");
}
}  // namespace

TEST(WorldTable, OffByDefaultItSendsNothingAndWritesNothing) {
    GameRun run("rm_character");
    run.step();
    ASSERT_TRUE(run.tap_button(kPlayButton));
    bot_plays(run, 300);
    for (int i = 0; i < 600; ++i) run.step();
    EXPECT_TRUE(run.log_of("world").empty());
    EXPECT_EQ(run.storage.files.count(WorldSettings::kFile), 0u);
    EXPECT_EQ(run.storage.files.count(RunQueue::kFile), 0u);
    EXPECT_EQ(engine::dump_json(run.game).find("\"world\""), std::string::npos);
}

// Off, the switch asks for the name the table is to show; that name turns it on, the install
// gets its id and the seeds are asked for. On, a tap turns it off.
TEST(WorldTable, TheSwitchAsksForANameAndAsksForSeeds) {
    GameRun run("rm_options");
    run.g().name = "Zoë";
    run.step();
    ASSERT_TRUE(run.tap_button(kWorldSwitch));
    const auto dialogs = run.log_of("dialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("\"default\":\"Zoë\""), std::string::npos) << dialogs[0];
    EXPECT_NE(dialogs[0].find("\"max\":15"), std::string::npos) << dialogs[0];
    engine::AsyncReply name;
    name.kind = engine::AsyncReply::Kind::text;
    for (engine::Instance* i : run.game.instances())
        if (i->alive() && i->kind() == engine::kind_of<buttens>() && static_cast<buttens*>(i)->piece == kWorldSwitch)
            name.id = std::stoi(static_cast<buttens*>(i)->msg);
    name.ok = true;
    name.text = "Tulvi the Great";
    run.game.post_reply(name);
    run.step();
    run.step();
    EXPECT_TRUE(world(run).on());
    const WorldSettings kept = WorldSettings::read(run.storage.files.at(WorldSettings::kFile));
    EXPECT_TRUE(kept.on);
    EXPECT_EQ(kept.name, "Tulvi the Great");
    EXPECT_EQ(kept.install.size(), 32u);
    ASSERT_EQ(asked(run), std::vector<std::string>{"/api/seeds"});
    EXPECT_EQ(run.game.world_table().waiting().size(), 1u);
    answer(run, 201, R"({"seeds":[11,12,13,14,15]})");
    EXPECT_EQ(WorldSettings::read(run.storage.files.at(WorldSettings::kFile)).seeds,
              (std::vector<std::uint64_t>{11, 12, 13, 14, 15}));

    ASSERT_TRUE(run.tap_button(kWorldSwitch));
    EXPECT_FALSE(WorldSettings::read(run.storage.files.at(WorldSettings::kFile)).on);
    run.game.goto_room("testlevel");
    run.step();
    run.end_run();
    for (int i = 0; i < 600; ++i) run.step();
    EXPECT_EQ(asked(run).size(), 1u);  // nothing more, not even the run
    EXPECT_EQ(world(run).last_run(), WorldClient::Sent::none);
}

// A world run's record, as the game makes it from what it was handed, plays on the server's
// replay to the very points and seconds the game counted: reached from the hub with a hat on, and
// again by the retry button, with the window resized, hidden and back, and the exit question
// answered no in the middle of it.
TEST(WorldTable, AWorldRunsRecordReplaysToWhatTheGameCounted) {
    HatRecord fly;
    hat_stats(kHatOfTheFly, fly);
    engine::Ini save;
    save.set_number("money", "cash", 500);
    save.set_number("items0", "itemid", fly.itemid);
    save.set_number("items0", "sprite", fly.itemsprite);
    save.set_number("items0", "price", fly.itemprice);
    save.set_number("items0", "rarity", fly.itemrarity);
    save.set_number("items0", "ears", fly.showears);
    save.set_number("equipped", "activehat", fly.showears);
    save.set_number("equipped", "activehatsprite", fly.itemsprite);
    save.set_number("equipped", "activehatID", fly.itemid);
    GameRun run("rm_character", {844, 390, false}, 5,
                {{"Save.ini", save.text()}, {WorldSettings::kFile, world_ini({1000003, 77777777777, 9})}});
    run.step();
    ASSERT_TRUE(run.tap_button(kPlayButton));
    bot_plays(run, 700);
    for (int i = 0; i < 30; ++i) run.step();
    ASSERT_TRUE(run.tap_button(kPlayButton));  // retry
    bot_plays(run, 1100, [&](std::int64_t f) {
        engine::Game& g = run.game;
        if (f == 200) {
            g.display().width = 1000;
            g.display().height = 500;
        }
        if (f == 400) g.input().came_back();
        if (f == 402) g.input().touch_down(500, 250);
        if (f == 403) g.input().touch_up();
        if (f == 500) g.input().back_key();
        if (f == 520) {
            engine::AsyncReply no;
            no.kind = engine::AsyncReply::Kind::question;
            no.id = static_cast<int>(run.the<control>().msg);
            g.post_reply(no);
        }
    });
    run.step();
    const std::vector<QueuedRun> runs = queue_of(run);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].seed, 1000003u);
    EXPECT_EQ(runs[1].seed, 77777777777u);
    for (const QueuedRun& q : runs) {
        std::string why;
        const auto json = engine::JsonValue::parse(q.record, why);
        ASSERT_TRUE(json) << why;
        RunRecord record;
        RecordFault fault;
        ASSERT_TRUE(read_run_record(*json, record, fault)) << fault.why;
        EXPECT_EQ(record.name, "Mia");
        EXPECT_EQ(record.hat, kHatOfTheFly);
        EXPECT_EQ(record.display_width, 844);
        EXPECT_GT(record.points, 0);
        const ReplayResult replayed = replay_run(game_atlas(), record);
        EXPECT_EQ(replayed.end, ReplayResult::End::run_over) << q.seed;
        EXPECT_EQ(replayed.points, record.points) << q.seed;
        EXPECT_EQ(replayed.seconds, record.seconds) << q.seed;
    }
    EXPECT_NE(runs[1].record.find("resize 1000x500"), std::string::npos);
    EXPECT_NE(runs[1].record.find("answer no"), std::string::npos);
    // Each seed left the hand with its run; the one left is the next run's.
    EXPECT_EQ(WorldSettings::read(run.storage.files.at(WorldSettings::kFile)).seeds, std::vector<std::uint64_t>{9});
}

// Each answer to a run sent: kept with its rank, refused for good (its record leaves the queue),
// or none or "later" (it stays, and goes again after a pause that grows).
TEST(WorldTable, EachAnswerToARunKeepsItRefusesItOrTriesAgainLater) {
    struct Case {
        int status;
        const char* body;
        std::size_t queued;
        WorldClient::Sent sent;
    };
    const Case kCases[] = {
        {201, R"({"points":0,"seconds":1,"rank":42})", 0, WorldClient::Sent::kept},
        {422, R"({"error":"other figures","points":3,"seconds":4,"run_over":true})", 0, WorldClient::Sent::refused},
        {409, R"({"error":"used"})", 0, WorldClient::Sent::refused},
        {400, R"({"error":"malformed"})", 0, WorldClient::Sent::refused},
        {413, R"({"error":"too long"})", 0, WorldClient::Sent::refused},
        {0, "", 1, WorldClient::Sent::waiting},
        {503, R"({"error":"send it again"})", 1, WorldClient::Sent::waiting},
        {429, R"({"error":"too many"})", 1, WorldClient::Sent::waiting},
        {201, "not JSON", 1, WorldClient::Sent::waiting},
    };
    for (const Case& c : kCases) {
        GameRun run("testlevel", {1280, 720, false}, 1, {{WorldSettings::kFile, world_ini({21, 22, 23, 24})}});
        run.step();
        run.end_run();
        run.step();
        EXPECT_EQ(world(run).last_run(), WorldClient::Sent::sending) << c.status;
        ASSERT_EQ(asked(run), std::vector<std::string>{"/api/runs"}) << c.status;
        answer(run, c.status, c.body);
        EXPECT_EQ(queue_of(run).size(), c.queued) << c.status;
        EXPECT_EQ(world(run).last_run(), c.sent) << c.status;
        if (c.sent == WorldClient::Sent::kept) {
            EXPECT_EQ(world(run).last_rank(), 42);
        }
        if (c.queued == 0) continue;
        // Five seconds later it goes again; no answer again, and the next pause is ten.
        for (int i = 0; i < 298; ++i) run.step();
        EXPECT_EQ(asked(run).size(), 1u) << c.status;
        run.step();
        run.step();
        ASSERT_EQ(asked(run).size(), 2u) << c.status;
        EXPECT_EQ(world(run).last_run(), WorldClient::Sent::sending) << c.status;
        answer(run, 0);
        for (int i = 0; i < 590; ++i) run.step();
        EXPECT_EQ(asked(run).size(), 2u) << c.status;
        for (int i = 0; i < 20; ++i) run.step();
        ASSERT_EQ(asked(run).size(), 3u) << c.status;
        answer(run, 201, R"({"points":0,"seconds":1,"rank":7})");
        EXPECT_TRUE(queue_of(run).empty()) << c.status;
        EXPECT_EQ(world(run).last_run(), WorldClient::Sent::kept) << c.status;
        EXPECT_EQ(world(run).last_rank(), 7) << c.status;
    }
}

// A run played offline waits beside the save through the end of the session and goes first
// thing in the next; a run the game never finished leaves its seed for the next run.
TEST(WorldTable, TheQueueOutlivesTheSessionAndAnUnfinishedRunKeepsItsSeed) {
    std::map<std::string, std::string> files{{WorldSettings::kFile, world_ini({31, 32, 33})}};
    {
        GameRun run("testlevel", {1280, 720, false}, 1, files);
        run.step();
        run.end_run();
        run.step();
        answer(run, 0);
        files = run.storage.files;
    }
    ASSERT_EQ(RunQueue::read(files.at(RunQueue::kFile)).size(), 1u);
    {
        GameRun run("testlevel", {1280, 720, false}, 1, files);
        run.step();
        ASSERT_EQ(asked(run), std::vector<std::string>{"/api/runs"});
        answer(run, 201, R"({"points":0,"seconds":1,"rank":3})");
        EXPECT_TRUE(queue_of(run).empty());
        // This session's run is under way when the session ends: its seed is still in hand.
        EXPECT_TRUE(world(run).playing());
        EXPECT_EQ(WorldSettings::read(run.storage.files.at(WorldSettings::kFile)).seeds,
                  (std::vector<std::uint64_t>{32, 33}));
        files = run.storage.files;
    }
    GameRun run("testlevel", {1280, 720, false}, 1, files);
    run.step();
    run.end_run();
    ASSERT_EQ(queue_of(run).size(), 1u);
    EXPECT_EQ(queue_of(run)[0].seed, 32u);
}

// The hub leads to the world table while the switch is on; its room shows the server's rows, the
// player's kept run among them in red, or says it cannot reach the table.
TEST(WorldTable, TheHubLeadsToTheTableWhichShowsTheServersRows) {
    GameRun off("rm_character");
    off.step();
    EXPECT_FALSE(off.tap_button(kWorldTableButton));

    GameRun run("testlevel", {1280, 720, false}, 1, {{WorldSettings::kFile, world_ini({41, 42, 43, 44, 45})}});
    run.step();
    run.end_run();
    run.step();
    std::string why;
    const auto record = engine::JsonValue::parse(queue_of(run).at(0).record, why);
    const std::string figures = R"("points":)" + std::to_string(static_cast<int>(record->find("points")->number())) +
                                R"(,"seconds":)" + std::to_string(static_cast<int>(record->find("seconds")->number()));
    answer(run, 201, "{" + figures + R"(,"rank":2})");
    run.game.goto_room("rm_character");
    run.step();
    ASSERT_TRUE(run.tap_button(kWorldTableButton));
    EXPECT_EQ(run.game.room().name, "rm_world");
    EXPECT_EQ(world(run).table(), WorldClient::Table::asking);
    answer(run, 200,
           R"([{"rank":1,"name":"Ana","points":90,"seconds":60,"hat":0,"date":"2025-01-01T00:00:00Z"},)"
           R"({"rank":2,"name":"Mia",)" +
               figures + R"(,"hat":0,"date":"2025-01-02T00:00:00Z"}])");
    ASSERT_EQ(world(run).table(), WorldClient::Table::shown);
    ASSERT_EQ(world(run).rows().size(), 2u);
    EXPECT_FALSE(world(run).own(world(run).rows()[0]));
    EXPECT_TRUE(world(run).own(world(run).rows()[1]));
    ASSERT_TRUE(run.tap_button(kBackButton));
    ASSERT_TRUE(run.tap_button(kWorldTableButton));
    answer(run, 0);
    EXPECT_EQ(world(run).table(), WorldClient::Table::unreachable);
}
