#pragma once
#include <cstdint>
#include <string>

#include "app/server/world_store.h"

// The server's answers, each a JSON object. A refusal says why in `error`.
Answer refusal(int status, const std::string& why);
// 201: the replay ended with the claim; the run is in the table at `rank`.
Answer kept_answer(std::int64_t points, std::int64_t seconds, std::int64_t rank);
// 422: the replay's own figures, and whether its run came to an end at all.
Answer other_figures_answer(std::int64_t points, std::int64_t seconds, bool run_over);
