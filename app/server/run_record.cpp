/*
 * Turns a run's JSON into a RunRecord and a RunRecord back into JSON. Reading checks one member
 * after another and stops at the first that does not fit, leaving a status and a sentence in the
 * fault. Members that passed are by then already in the record, so its content counts only after a
 * true result. The input lines, the longest part to parse, come last.
 */
#include "app/server/run_record.h"

#include "engine/json.h"
#include "engine/game.h"
#include "engine/json_value.h"
#include "hats/hat_catalogue.h"
#include "online/world_name.h"

namespace {
constexpr int kMostDisplay = 16384;  // as --display takes it

// The result is false, so that a check can fill the fault and leave its function in one return
// statement.
bool bad(RecordFault& fault, std::string why, int status = 400) {
    fault = {status, std::move(why)};
    return false;
}

// The layering a hat is worn with is the catalogue's, as the wardrobe puts it on; no hat is 0.
int layering_of(int hat) {
    if (hat == 0) return 0;
    HatRecord h;
    hat_stats(hat, h);
    return static_cast<int>(h.showears);
}

// A missing member comes in as null and fails like one of the wrong type. The record is written
// only once all three values have passed.
bool read_display(const engine::JsonValue* d, RunRecord& out, RecordFault& fault) {
    if (!d || !d->is(engine::JsonValue::Type::object)) return bad(fault, "display must be an object");
    const engine::JsonValue* w = d->find("width");
    const engine::JsonValue* h = d->find("height");
    const engine::JsonValue* large = d->find("large");
    // An absent member and a number out of range both end as nullopt, so one test and one message
    // cover them.
    const auto width = w ? w->whole(1, kMostDisplay) : std::nullopt;
    const auto height = h ? h->whole(1, kMostDisplay) : std::nullopt;
    if (!width || !height) return bad(fault, "display width and height must be whole numbers from 1 to 16384");
    if (!large || !large->is(engine::JsonValue::Type::boolean))
        return bad(fault, "display large must be true or false");
    out.display_width = static_cast<int>(*width);
    out.display_height = static_cast<int>(*height);
    out.large_screen = large->boolean();
    return true;
}

// The lines are parsed straight into the record and then looked through for kinds that parse well
// but have no place in a player's run.
bool read_inputs(const engine::JsonValue* in, RunRecord& out, RecordFault& fault) {
    if (!in || !in->is(engine::JsonValue::Type::string)) return bad(fault, "inputs must be a text of input lines");
    std::string why;
    if (!parse_input_script(in->text(), out.inputs, why)) return bad(fault, "inputs: " + why);
    for (const InputEvent& e : out.inputs) {
        if (e.type == InputEvent::Type::seed) return bad(fault, "inputs: the seed is the run's, not a line's");
        if (e.type == InputEvent::Type::bot) return bad(fault, "inputs: a world run is played by its player");
        if (e.type == InputEvent::Type::world) return bad(fault, "inputs: the world table's answers are no input");
        // Frames count from 0 and the limit is 2 * 60 * 60 * 60 = 432000, so frame 431999 passes
        // and frame 432000 gets 413.
        if (e.frame >= kMostRunFrames) return bad(fault, "inputs: a run lasts two hours at most", 413);
    }
    return true;
}
}  // namespace

bool is_install_id(std::string_view id) {
    // Upper-case digits fail below, so an id has one spelling and can be compared as plain text.
    if (id.size() != 32) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool read_run_record(const engine::JsonValue& json, RunRecord& out, RecordFault& fault) {
    using T = engine::JsonValue::Type;
    if (!json.is(T::object)) return bad(fault, "a run must be a JSON object");
    const engine::JsonValue* name = json.find("name");
    if (!name || !name->is(T::string) || !is_world_name(name->text()))
        return bad(fault, "name must be 1 to 15 characters, none of them a control character");
    out.name = name->text();
    const engine::JsonValue* install = json.find("install");
    if (!install || !install->is(T::string) || !is_install_id(install->text()))
        return bad(fault, "install must be 32 lower-case hexadecimal digits");
    out.install = install->text();
    const engine::JsonValue* seed = json.find("seed");
    // Seed 0 is refused as well; the highest that passes is 2^53 - 1, which a double still holds
    // exactly.
    const auto s = seed ? seed->whole(1, static_cast<std::int64_t>(kSeedLimit - 1)) : std::nullopt;
    if (!s) return bad(fault, "seed must be a seed the server issued");
    out.seed = static_cast<std::uint64_t>(*s);
    const engine::JsonValue* hat = json.find("hat");
    const engine::JsonValue* layering = json.find("hat_layering");
    const auto h = hat ? hat->whole(0, kHatCount - 1) : std::nullopt;
    if (!h) return bad(fault, "hat must be a hat's id, 0 to 57 (0 for none)");
    out.hat = static_cast<int>(*h);
    const auto l = layering ? layering->whole(0, 2) : std::nullopt;
    // Needs out.hat set and range-checked above, since the catalogue is asked about that very hat.
    if (!l || *l != layering_of(out.hat)) return bad(fault, "hat_layering must be the worn hat's own layering mode");
    out.hat_layering = static_cast<int>(*l);
    if (!read_display(json.find("display"), out, fault)) return false;
    const engine::JsonValue* points = json.find("points");
    const engine::JsonValue* seconds = json.find("seconds");
    // Up to 2^40 the figure stays exact when write_run_record turns it into a double.
    const auto p = points ? points->whole(0, 1LL << 40) : std::nullopt;
    if (!p) return bad(fault, "points must be a whole number, 0 or more");
    const auto sec = seconds ? seconds->whole(0, 1LL << 40) : std::nullopt;
    if (!sec) return bad(fault, "seconds must be a whole number, 0 or more");
    // Kept apart from the range check above so that a run that is too long gets 413 and not 400.
    // The limit itself passes: 432000 frames are 7200 seconds, and 7201 is refused.
    if (*sec > kMostRunFrames / engine::kFramesPerSecond) return bad(fault, "a run lasts two hours at most", 413);
    out.points = *p;
    out.seconds = *sec;
    return read_inputs(json.find("inputs"), out, fault);
}

std::string write_run_record(const RunRecord& r) {
    std::string inputs;
    // Each event gets its own line end, the last one too, which gives back the line form that
    // read_inputs parses.
    for (const InputEvent& e : r.inputs) inputs += format_event(e) + '\n';
    engine::Json j;
    j.begin_object().field("name", r.name).field("install", r.install);
    j.field("seed", static_cast<double>(r.seed)).field("hat", r.hat).field("hat_layering", r.hat_layering);
    j.key("display").begin_object();
    j.field("width", r.display_width).field("height", r.display_height).field("large", r.large_screen).end_object();
    j.field("inputs", inputs).field("points", static_cast<double>(r.points));
    j.field("seconds", static_cast<double>(r.seconds)).end_object();
    return j.str();
}
