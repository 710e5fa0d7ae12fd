/*
 * Turns the world table off at one tap, or on in two steps: the tap opens a text dialog and keeps
 * its id, as text, in the button's msg; the reply is then matched to that id before its name is
 * used. A name that is turned down opens the dialog again and replaces the id.
 */
#include "screens/world_switch.h"

#include "boot/session.h"
#include "engine/dialogs.h"
#include "online/world_name.h"
#include "screens/buttens.h"
#include "screens/name_dialog.h"

namespace {
constexpr const char* kAsk = "Your name in the world table:";
constexpr const char* kAskAgain = "That name cannot be shown in the world table. Another one:";

void ask(buttens& b, const char* prompt, const std::string& name) {
    b.msg = std::to_string(b.game().dialogs().text(prompt, name, kWorldNameChars));
}
}  // namespace

void tap_world_switch(buttens& b) {
    Session& s = Session::of(b.game());
    WorldClient& world = s.world();
    if (world.on()) {
        world.switch_off();
        return;
    }
    // The name last given for the world table, else the last one given for the highscores.
    const std::string& given = !world.name().empty() ? world.name() : s.globals().name;
    ask(b, kAsk, given.empty() ? "Player" : given);
}

void answer_world_switch(buttens& b, const engine::AsyncReply& reply) {
    if (reply.kind != engine::AsyncReply::Kind::text || b.msg != std::to_string(reply.id)) return;
    if (!reply.ok || reply.text.empty()) return;
    // Cut to length before the check, so the name checked is the name switched on.
    const std::string name = first_characters(reply.text, kWorldNameChars);
    if (!is_world_name(name)) return ask(b, kAskAgain, name);
    Session::of(b.game()).world().switch_on(name);
}
