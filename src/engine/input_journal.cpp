#include "engine/input_journal.h"

#include <algorithm>

#include "engine/dialogs.h"
#include "engine/number_chars.h"

namespace engine {

namespace {
std::string point(double x, double y) { return shortest_text(x) + " " + shortest_text(y); }
}  // namespace

void InputJournal::start(int display_w, int display_h, bool held, double x, double y) {
    on_ = true;
    first_ = next_frame_;
    text_.clear();
    width_ = display_w;
    height_ = display_h;
    move_at_ = std::string::npos;
    // A touch already down goes on being held: played again, it comes down at the start.
    held_ = held;
    if (held) line("down " + point(x, y));
}

void InputJournal::line(const std::string& event) {
    move_at_ = std::string::npos;
    text_ += std::to_string(next_frame_ - first_) + " " + event + "\n";
}

void InputJournal::down(double x, double y) {
    held_ = true;
    if (on_) line("down " + point(x, y));
}

void InputJournal::move(double x, double y) {
    if (!on_ || !held_) return;
    const std::int64_t frame = next_frame_;
    if (move_at_ != std::string::npos && move_frame_ == frame) text_.resize(move_at_);
    const std::size_t at = text_.size();
    line("move " + point(x, y));
    move_at_ = at;
    move_frame_ = frame;
}

void InputJournal::up() {
    if (on_ && held_) line("up");
    held_ = false;
}

void InputJournal::back() {
    if (on_) line("back");
}

void InputJournal::came_back() {
    if (on_) line("return");
}

void InputJournal::display(int w, int h) {
    if (!on_ || (w == width_ && h == height_)) return;
    width_ = w;
    height_ = h;
    line("resize " + std::to_string(w) + "x" + std::to_string(h));
}

void InputJournal::reply(const AsyncReply& r) {
    if (!on_) return;
    switch (r.kind) {
        case AsyncReply::Kind::question: line(r.ok ? "answer yes" : "answer no"); break;
        case AsyncReply::Kind::text: {
            if (!r.ok) {
                line("text cancel");
                break;
            }
            // A line holds the text; the dialogs never hand in a line break, and one that came
            // all the same is read as the space it would be in a paste.
            std::string text = r.text;
            std::replace_if(
                text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
            line("text ok " + text);
            break;
        }
        case AsyncReply::Kind::ad_notice:
            if (r.type == "banner_load" && r.loaded) line("ad loaded " + point(r.width, r.height));
            break;
        case AsyncReply::Kind::world: break;
    }
}

}  // namespace engine
