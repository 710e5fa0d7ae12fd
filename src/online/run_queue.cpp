/*
 * Turns the queue of unanswered runs into text and back, one JSON record a line. The seed is not
 * written apart from the record: reading takes it out of the record again.
 */
#include "online/run_queue.h"

#include "engine/json_value.h"

std::vector<QueuedRun> RunQueue::read(std::string_view text) {
    std::vector<QueuedRun> runs;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        std::string why;
        const auto json = engine::JsonValue::parse(line, why);
        const engine::JsonValue* seed = json ? json->find("seed") : nullptr;
        const auto s = seed ? seed->whole(1, (1LL << 53) - 1) : std::nullopt;
        // The line itself is kept, not a rewritten form of the parsed JSON, so the record stays as
        // it was queued.
        if (s) runs.push_back({static_cast<std::uint64_t>(*s), std::string(line)});
    }
    return runs;
}

std::string RunQueue::text(const std::vector<QueuedRun>& runs) {
    std::string out;
    for (const QueuedRun& r : runs) out += r.record + "\n";
    return out;
}
