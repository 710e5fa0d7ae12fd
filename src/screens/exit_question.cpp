/*
 * Opens the exit dialog and ends the game only when the reply's kind, id and remembered purpose
 * all match and the answer is yes.
 */
#include "screens/exit_question.h"

#include "engine/dialogs.h"
#include "engine/game.h"
#include "control/control.h"

namespace {
constexpr double kExitQuestion = 2;
}

void ask_exit_question(control& c) {
    c.msg = c.game().dialogs().question("Exit game?");
    c.triggerme = kExitQuestion;
}

void answer_exit_question(control& c, const engine::AsyncReply& reply) {
    if (reply.kind != engine::AsyncReply::Kind::question || reply.id != c.msg) return;
    if (c.triggerme == kExitQuestion && reply.ok) c.game().end_game();
}
