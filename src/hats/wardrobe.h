#pragma once

namespace engine {
struct AsyncReply;
}
class RoomState;

// Where slot r is drawn: its centre and the scale of its frame (1 at the size it was made for).
struct SlotPlace {
    double x, y, scale;
};
SlotPlace slot_place(const RoomState& c, int r);

// The wardrobe: the owned hats in a grid of six by three beside the cat in its hat; a tap on a
// slot puts its hat on, a second tap takes it off; the worn hat's name, value and description
// show, and it can be sold for half its price after a question.

// A visit starts with no slot marked (the worn hat stays on) and nothing sold.
void wardrobe_room_start(RoomState& c);
// After a put-on, exactly the chosen slot is marked from the next frame on.
void normalise_marks(RoomState& c);
// The wardrobe's step: the worn hat looked up, the slots' taps, and the sale's count.
void wardrobe_step(RoomState& c);
// The screen: the cat in its hat, the grid, the worn hat's panel and the sale's count.
void draw_wardrobe(const RoomState& c);
// A yes to the sale question sells the marked hat.
void answer_sell_question(RoomState& c, const engine::AsyncReply& reply);
