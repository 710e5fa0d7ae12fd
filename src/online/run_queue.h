#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// World runs played and not yet answered by the world table, oldest first, kept beside the save
// in WorldQueue.jsonl, one run's record (its JSON, as it is sent) a line, so that a run played
// offline waits there, through any number of sessions, until the server answers it.
struct QueuedRun {
    std::uint64_t seed = 0;  // the record's own seed, which the server's answer is matched by
    std::string record;
};

struct RunQueue {
    static constexpr const char* kFile = "WorldQueue.jsonl";

    // The runs a file holds; a line that is no run's record (a torn or edited file) is left out.
    static std::vector<QueuedRun> read(std::string_view text);
    static std::string text(const std::vector<QueuedRun>& runs);
};
