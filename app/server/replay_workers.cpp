#include "app/server/replay_workers.h"

#include <cstdio>

#include "app/server/answers.h"
#include "app/server/replay.h"
#include "engine/json_value.h"

namespace {
constexpr auto kLookEvery = std::chrono::milliseconds(500);
constexpr auto kAfterTrouble = std::chrono::seconds(1);
}  // namespace

ReplayWorkers::ReplayWorkers(WorldStore& store, const engine::Atlas& atlas, AnswerBoard& board, int count,
                             std::chrono::milliseconds time_cap)
    : store_(store), atlas_(atlas), board_(board), time_cap_(time_cap) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

ReplayWorkers::~ReplayWorkers() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
    }
    woken_.notify_all();
    for (std::thread& t : threads_) t.join();
}

// One run, one worker: a waiting worker takes it, or a busy one finds it when it looks again.
void ReplayWorkers::wake() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        ++wakes_;
    }
    woken_.notify_one();
}

void ReplayWorkers::work() {
    std::uint64_t seen = 0;
    while (!stop_) {
        std::unique_ptr<TakenRun> run;
        try {
            run = store_.take();
            if (run) settle(*run);
        } catch (const std::exception& e) {
            // The store is out of reach: the run, if any, stays queued for a later round.
            std::fprintf(stderr, "whisker-dash-server: a replay worker cannot reach the world table: %s\n", e.what());
            run.reset();
            std::unique_lock<std::mutex> hold(lock_);
            woken_.wait_for(hold, kAfterTrouble, [&] { return stop_.load(); });
            continue;
        }
        if (run) {
            board_.tell(run->id());
            continue;  // there may be more
        }
        std::unique_lock<std::mutex> hold(lock_);
        woken_.wait_for(hold, kLookEvery, [&] { return stop_ || wakes_ != seen; });
        seen = wakes_;
    }
}

void ReplayWorkers::settle(TakenRun& run) {
    std::string why;
    RunRecord record;
    RecordFault fault;
    // The run was read whole before it was queued; what reads it here is the same reader.
    const auto json = engine::JsonValue::parse(run.body(), why);
    if (!json || !read_run_record(*json, record, fault)) {
        run.refuse(refusal(400, json ? fault.why : why));
        return;
    }
    ReplayResult r;
    try {
        r = replay_run(atlas_, record, std::chrono::steady_clock::now() + time_cap_);
    } catch (const std::bad_alloc&) {
        r.end = ReplayResult::End::out_of_time;
    }
    if (r.end == ReplayResult::End::out_of_time) {
        run.give_back();
        return;
    }
    const bool over = r.end == ReplayResult::End::run_over;
    if (over && r.points == record.points && r.seconds == record.seconds)
        run.keep({record.seed, record.name, r.points, r.seconds, record.hat});
    else
        run.refuse(other_figures_answer(r.points, r.seconds, over));
}
