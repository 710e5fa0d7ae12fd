/*
 * Builds the JSON object that a finished world run is queued and sent as.
 */
#include "online/world_record.h"

#include "engine/json.h"

std::string world_run_record(const std::string& name, const std::string& install, const WorldRunStart& s,
                             const std::string& inputs, std::int64_t points, std::int64_t seconds) {
    engine::Json j;
    j.begin_object().field("name", name).field("install", install);
    // JSON numbers are written from doubles here, which hold every whole number up to 2^53
    // exactly; the seeds read elsewhere stay below that.
    j.field("seed", static_cast<double>(s.seed)).field("hat", s.hat).field("hat_layering", s.hat_layering);
    j.key("display").begin_object();
    j.field("width", s.display_width).field("height", s.display_height).field("large", s.large_screen).end_object();
    j.field("inputs", inputs).field("points", static_cast<double>(points));
    j.field("seconds", static_cast<double>(seconds)).end_object();
    return j.str();
}
