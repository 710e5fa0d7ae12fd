#pragma once

namespace engine {
struct AsyncReply;
}
class RoomState;

// The room's one pending yes/no question lives in its controller: `msg` holds its id and
// `triggerme` what it is for. Asking replaces any question still open, so a late reply to the
// earlier one finds no match and is ignored.
inline constexpr double kSellQuestion = 1, kExitQuestion = 2;

// "Exit game?": asked by the back key in every room and by the hub's exit button.
void ask_exit_question(RoomState& c);
// Asked by the wardrobe's sell button while a hat is worn.
void ask_sell_question(RoomState& c);
// A yes to the exit question ends the game.
void answer_exit_question(RoomState& c, const engine::AsyncReply& reply);
