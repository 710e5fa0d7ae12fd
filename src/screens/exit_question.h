#pragma once

namespace engine {
struct AsyncReply;
}
class control;

// "Exit game?": asked by the back key in every room and by the hub's exit button. Asking
// replaces any question still open; a yes to it ends the game.
void ask_exit_question(control& c);
void answer_exit_question(control& c, const engine::AsyncReply& reply);
