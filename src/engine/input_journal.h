#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct AsyncReply;

// What the front end hands the game from a frame on, written down as it comes in the input
// script's form (the lines `--input` and the world server read): touches, the back key, returns,
// the display's new sizes and the answers to dialogs and banner notices, each under the frame it
// reaches the game in, counted from the first. Whoever hands them in (a finger, the bot, a
// script), the game sees only these, so they play the same frames again. Kept only while on.
class InputJournal {
public:
    // `next_frame` is the frame that whatever comes in now reaches the game in.
    explicit InputJournal(const std::int64_t& next_frame) : next_frame_(next_frame) {}

    // Writes from the next frame on, which counts as 0, on a display of this size, with the
    // touch down at (x, y) when `held`.
    void start(int display_w, int display_h, bool held, double x, double y);
    void stop() { on_ = false; }
    bool on() const { return on_; }
    // The lines so far, each ending in a line break.
    const std::string& text() const { return text_; }

    void down(double x, double y);
    // Only a move while the touch is down reaches the game (a release is taken where the pointer
    // last was); of several in one frame, the last is the one it sees.
    void move(double x, double y);
    // A release of a touch that is not down changes nothing, and is not written.
    void up();
    void back();
    void came_back();
    // The display as it stands at a frame's start: a change is written as a resize.
    void display(int w, int h);
    // Dialog answers and a loaded banner; anything else (the world table's answers) is no input.
    void reply(const AsyncReply& r);

private:
    void line(const std::string& event);

    const std::int64_t& next_frame_;
    bool on_ = false;
    std::int64_t first_ = 0;
    std::string text_;
    bool held_ = false;
    int width_ = 0, height_ = 0;
    // Where the last line starts when it is a move, for a later move in the same frame to take
    // its place; npos otherwise.
    std::size_t move_at_ = std::string::npos;
    std::int64_t move_frame_ = -1;
};

}  // namespace engine
