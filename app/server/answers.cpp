/*
 * Builds the status and JSON body of the server's answers; whole numbers pass through double,
 * which is exact up to 2^53.
 */
#include "app/server/answers.h"

#include "engine/json.h"

Answer refusal(int status, const std::string& why) {
    engine::Json j;
    j.begin_object().field("error", why).end_object();
    return {status, j.str()};
}

Answer kept_answer(std::int64_t points, std::int64_t seconds, std::int64_t rank) {
    engine::Json j;
    j.begin_object().field("points", static_cast<double>(points)).field("seconds", static_cast<double>(seconds));
    j.field("rank", static_cast<double>(rank)).end_object();
    return {201, j.str()};
}

// `run_over` picks the wording of the error and is also a field of its own, so a client needn't
// read the text to tell the cases apart.
Answer other_figures_answer(std::int64_t points, std::int64_t seconds, bool run_over) {
    engine::Json j;
    j.begin_object().field("error", run_over ? "the replay ends with other figures" : "the replay's run never ends");
    j.field("points", static_cast<double>(points)).field("seconds", static_cast<double>(seconds));
    j.field("run_over", run_over).end_object();
    return {422, j.str()};
}
