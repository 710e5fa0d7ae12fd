#pragma once

namespace engine {
struct AsyncReply;
}
class buttens;

// The world table's switch in the options room. Off, a tap asks for the name the world table is
// to show (the only thing of the player's it makes public), and a name confirmed turns it on;
// on, a tap turns it off, and from then on nothing is sent.
void tap_world_switch(buttens& b);
void answer_world_switch(buttens& b, const engine::AsyncReply& reply);
