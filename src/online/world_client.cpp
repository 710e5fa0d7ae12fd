#include "online/world_client.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/json.h"
#include "engine/json_value.h"
#include "engine/storage.h"

namespace {
// Seeds kept in hand for runs played offline: asked for again when fewer are left. The server
// lets an install hold 20 unused ones, queued runs' included.
constexpr std::size_t kSeedsAhead = 5, kSeedsLow = 3;
constexpr std::int64_t kFirstWait = std::int64_t{5} * engine::kFramesPerSecond;
constexpr std::int64_t kLongestWait = std::int64_t{5} * 60 * engine::kFramesPerSecond;
constexpr const char* kTopPath = "/api/top?n=10";

// The answers after which a record can never be kept: the replay's own figures differ (422), or
// the record is malformed (400), too long (413), or its seed unknown or used (409). Sending it
// again would only be refused again. Anything else (no answer, 429, 503) is worth another try,
// after a pause.
bool final_refusal(int status) { return status == 400 || status == 409 || status == 413 || status == 422; }
}  // namespace

void WorldClient::load() {
    engine::Storage* storage = game_.storage();
    if (!storage) return;
    const auto settings = storage->read(WorldSettings::kFile);
    const auto queue = storage->read(RunQueue::kFile);
    known_ = settings.has_value() || queue.has_value();
    if (settings) settings_ = WorldSettings::read(*settings);
    if (queue) queue_ = RunQueue::read(*queue);
    if (!settings_.on) return;
    if (settings_.install.empty()) settings_.install = engine::WorldTable::fresh_install_id();
    // Written again at once: a folder another copy of the game holds refuses it, and that copy
    // plays no world runs, which would take the seeds this one holds.
    writable_ = storage->write(WorldSettings::kFile, settings_.text());
}

void WorldClient::save_settings() {
    known_ = true;
    if (engine::Storage* s = game_.storage()) writable_ = s->write(WorldSettings::kFile, settings_.text());
}

void WorldClient::save_queue() {
    if (engine::Storage* s = game_.storage()) s->write(RunQueue::kFile, RunQueue::text(queue_));
}

void WorldClient::switch_on(const std::string& name) {
    settings_.on = true;
    settings_.name = name;
    if (settings_.install.empty()) settings_.install = engine::WorldTable::fresh_install_id();
    save_settings();
    next_try_ = game_.frame();
}

void WorldClient::switch_off() {
    settings_.on = false;
    save_settings();
}

std::optional<std::uint64_t> WorldClient::begin_run(int hat, int hat_layering) {
    playing_ = false;
    last_seed_ = 0;
    last_rank_ = 0;
    last_ = settings_.on ? Sent::unseeded : Sent::none;
    if (!settings_.on || !writable_ || settings_.seeds.empty()) return std::nullopt;
    const engine::Display& d = game_.display();
    start_ = {settings_.seeds.front(), hat, hat_layering, d.width, d.height, d.large};
    playing_ = true;
    last_seed_ = start_.seed;
    last_ = Sent::sending;
    game_.start_journal();
    return start_.seed;
}

void WorldClient::end_run(std::int64_t points, std::int64_t seconds) {
    if (!playing_) return;
    playing_ = false;
    engine::InputJournal& journal = game_.journal();
    journal.stop();
    queue_.push_back(
        {start_.seed, world_run_record(settings_.name, settings_.install, start_, journal.text(), points, seconds)});
    // The run is kept in the queue before its seed leaves the hand: a game ended between the two
    // writes sends the run, and a later run on the same seed is refused, rather than the run lost.
    save_queue();
    auto& seeds = settings_.seeds;
    seeds.erase(std::remove(seeds.begin(), seeds.end(), start_.seed), seeds.end());
    save_settings();
    last_ = Sent::sending;
    next_try_ = game_.frame();
}

void WorldClient::step() {
    if (!settings_.on || asking_ >= 0 || game_.frame() < next_try_) return;
    engine::WorldTable& table = game_.world_table();
    if (!queue_.empty()) {
        sending_seed_ = queue_.front().seed;
        asking_seeds_ = false;
        asking_ = table.post("/api/runs", queue_.front().record);
        if (sending_seed_ == last_seed_ && last_ == Sent::waiting) last_ = Sent::sending;
    } else if (settings_.seeds.size() < kSeedsLow && writable_) {
        engine::Json body;
        const auto count = static_cast<int>(kSeedsAhead - settings_.seeds.size());
        body.begin_object().field("install", settings_.install).field("count", count).end_object();
        asking_seeds_ = true;
        asking_ = table.post("/api/seeds", body.str());
    }
}

void WorldClient::sent(bool answered) {
    if (answered) {
        wait_ = 0;
        next_try_ = game_.frame();
        return;
    }
    wait_ = std::clamp(wait_ * 2, kFirstWait, kLongestWait);
    next_try_ = game_.frame() + wait_;
}

void WorldClient::answer(const engine::AsyncReply& r) {
    if (r.kind != engine::AsyncReply::Kind::world) return;
    if (r.id == top_) {
        top_ = -1;
        const auto rows = r.status == 200 ? read_world_rows(r.text) : std::nullopt;
        table_ = rows ? Table::shown : Table::unreachable;
        if (rows) {
            rows_ = *rows;
            // The server is there again: whatever waits for it need not wait out its pause.
            next_try_ = std::min(next_try_, game_.frame());
        }
        return;
    }
    if (r.id != asking_) return;
    asking_ = -1;
    if (!asking_seeds_) return answer_run(r.status, r.text);
    const auto seeds = r.status == 201 ? read_issued_seeds(r.text) : std::nullopt;
    if (seeds) {
        for (const std::uint64_t s : *seeds)
            if (std::find(settings_.seeds.begin(), settings_.seeds.end(), s) == settings_.seeds.end())
                settings_.seeds.push_back(s);
        save_settings();
    }
    sent(seeds.has_value());
}

void WorldClient::answer_run(int status, const std::string& body) {
    const auto rank = status == 201 ? read_world_rank(body) : std::nullopt;
    const bool done = rank.has_value() || final_refusal(status);
    if (done) {
        const auto it =
            std::find_if(queue_.begin(), queue_.end(), [&](const QueuedRun& q) { return q.seed == sending_seed_; });
        if (it != queue_.end()) {
            if (rank) {
                // The table lists the run under the figures the record claims, which are the
                // replay's own when it is kept.
                std::string why;
                const auto record = engine::JsonValue::parse(it->record, why);
                const engine::JsonValue* points = record ? record->find("points") : nullptr;
                const engine::JsonValue* seconds = record ? record->find("seconds") : nullptr;
                if (points && seconds)
                    kept_ = WorldRow{*rank, settings_.name, static_cast<std::int64_t>(points->number()),
                                     static_cast<std::int64_t>(seconds->number())};
            }
            queue_.erase(it);
            save_queue();
        }
    }
    if (sending_seed_ == last_seed_) {
        last_ = rank ? Sent::kept : done ? Sent::refused : Sent::waiting;
        if (rank) last_rank_ = *rank;
    }
    sent(done);
}

void WorldClient::ask_top() {
    if (top_ >= 0) return;
    table_ = Table::asking;
    top_ = game_.world_table().get(kTopPath);
}

WorldClient::Sent WorldClient::last_run() const { return last_; }

bool WorldClient::own(const WorldRow& row) const {
    return kept_ && row.name == kept_->name && row.points == kept_->points && row.seconds == kept_->seconds;
}

void WorldClient::write(engine::Json& j) const {
    static constexpr const char* kSent[] = {"none", "unseeded", "sending", "waiting", "kept", "refused"};
    static constexpr const char* kTable[] = {"none", "asking", "shown", "unreachable"};
    j.begin_object().field("on", settings_.on).field("name", settings_.name);
    j.field("seeds", static_cast<double>(settings_.seeds.size())).field("queued", static_cast<double>(queue_.size()));
    j.field("playing", playing_).field("last_run", kSent[static_cast<int>(last_)]);
    j.field("last_rank", static_cast<double>(last_rank_)).field("table", kTable[static_cast<int>(table_)]);
    j.key("rows").begin_array();
    for (const WorldRow& r : rows_) {
        j.begin_object().field("rank", static_cast<double>(r.rank)).field("name", r.name);
        j.field("points", static_cast<double>(r.points)).field("seconds", static_cast<double>(r.seconds)).end_object();
    }
    j.end_array().end_object();
}
