/*
 * Opens a yes/no dialog and records its id and purpose in the controller, against which a later
 * reply is matched before an exit is carried out.
 */
#include "boot/question.h"

#include "boot/room_state.h"
#include "engine/dialogs.h"
#include "engine/game.h"

namespace {
void ask(RoomState& c, const char* text, double purpose) {
    c.msg = c.game().dialogs().question(text);
    c.triggerme = purpose;
}
}  // namespace

void ask_exit_question(RoomState& c) { ask(c, "Exit game?", kExitQuestion); }

void ask_sell_question(RoomState& c) { ask(c, " Are you sure you want to sell this item?", kSellQuestion); }

void answer_exit_question(RoomState& c, const engine::AsyncReply& reply) {
    if (reply.kind != engine::AsyncReply::Kind::question || reply.id != c.msg) return;
    // A yes to the sale question matches the id too, so the purpose must also be checked.
    if (c.triggerme == kExitQuestion && reply.ok) c.game().end_game();
}
