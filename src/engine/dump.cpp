/*
 * Builds the JSON text in a single pass over the game, which it only reads. The game's hooks
 * supply the globals and the controller, and instances add their own fields through write_fields.
 * Nesting follows the order of the calls, so each begin needs its matching end.
 */
#include "engine/dump.h"

#include "engine/game.h"
#include "engine/json.h"

namespace engine {

namespace {
// Writes every slot, so a timer's place in the array is its number.
void timers(Json& j, const Instance& i) {
    j.key("timers").begin_array();
    for (int t = 0; t < kTimers; ++t) j.value(i.timer(t));
    j.end_array();
}
}  // namespace

std::string dump_json(const Game& game) {
    Json j;
    j.begin_object();
    j.field("frame", static_cast<double>(game.frames_run()));
    j.field("room", game.room().name);
    const View& v = game.view();
    j.key("view").begin_object().field("x", v.x).field("y", v.y).field("w", v.w).field("h", v.h).end_object();
    j.key("port").begin_object().field("w", game.port_width()).field("h", game.port_height()).end_object();
    j.key("globals").begin_object();
    // Without hooks the globals object is still written, only empty.
    if (game.hooks()) game.hooks()->write_globals(j);
    j.end_object();
    j.key("control");
    // Null both when there are no hooks and when they name no controller; the key is written
    // either way.
    const Instance* c = game.hooks() ? game.hooks()->controller() : nullptr;
    if (c) {
        j.begin_object();
        c->write_fields(j);
        timers(j, *c);
        j.end_object();
    } else {
        j.null();
    }
    j.key("instances").begin_array();
    for (const Instance* i : game.instances()) {
        // destroy only clears the alive flag, and the instance stays listed until the next sweep.
        if (!i->alive()) continue;
        j.begin_object().field("id", i->id()).field("kind", i->kind_name()).field("x", i->x).field("y", i->y);
        j.key("sprite");
        if (i->sprite)
            j.value(i->sprite->name);
        else
            j.null();
        j.field("frame", i->frame).field("speed", i->frame_speed).field("angle", i->angle).field("alpha", i->alpha);
        j.field("depth", i->depth).field("visible", i->visible);
        timers(j, *i);
        j.key("fields").begin_object();
        i->write_fields(j);
        j.end_object().end_object();
    }
    j.end_array();
    j.key("log").begin_array();
    // Entries go in raw because they are JSON text already; value would write them as quoted
    // strings.
    for (const std::string& e : game.log().entries()) j.raw(e);
    j.end_array();
    j.end_object();
    return j.str();
}

}  // namespace engine
