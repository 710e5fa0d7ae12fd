#include "engine/input.h"

#include "engine/input_journal.h"

namespace engine {

void Input::touch_down(double px, double py) {
    if (journal_) journal_->down(px, py);
    px_ = px;
    py_ = py;
    if (!live_held_) pending_press_ = true;
    live_held_ = true;
}

void Input::touch_move(double px, double py) {
    if (journal_) journal_->move(px, py);
    px_ = px;
    py_ = py;
}

void Input::touch_up() {
    if (journal_) journal_->up();
    // The release of a press not yet seen waits: that press is held in its frame first.
    if (live_held_ && !pending_press_) pending_release_ = true;
    live_held_ = false;
}

void Input::back_key() {
    if (journal_) journal_->back();
    pending_back_ = true;
}

void Input::came_back() {
    if (journal_) journal_->came_back();
    pending_return_ = true;
}

void Input::snapshot(double vx, double vy, double vw, double vh, const PortFit& shown) {
    held_ = live_held_ || pending_press_;
    pressed_ = pending_press_;
    released_ = pending_release_ || release_owed_;
    release_owed_ = pending_press_ && !live_held_;
    back_ = pending_back_;
    returned_ = pending_return_;
    pending_press_ = pending_release_ = pending_back_ = pending_return_ = false;
    if (withheld_) {
        // Its release ends it, unseen; the next press is the game's again.
        if (released_) withheld_ = false;
        held_ = pressed_ = released_ = false;
    }
    x_ = vx + (shown.w > 0 ? (px_ - shown.x) * vw / shown.w : 0);
    y_ = vy + (shown.h > 0 ? (py_ - shown.y) * vh / shown.h : 0);
}

void Input::withhold_touch() {
    withheld_ = held_;
    held_ = pressed_ = released_ = false;
}

}  // namespace engine
