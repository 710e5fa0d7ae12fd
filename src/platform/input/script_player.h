#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/input/input_script.h"
#include "platform/input/open_dialogs.h"

namespace engine {
class Game;
}

// Feeds a parsed script into the game, frame by frame, before each frame runs.
class ScriptPlayer {
public:
    ScriptPlayer(std::vector<InputEvent> events, OpenDialogs& dialogs)
        : events_(std::move(events)), dialogs_(dialogs) {}
    // Applies the events due by this frame, each told to `applied` when there is one (a window's
    // recording writes them); a "bot" line sets `bot_on`.
    void apply(engine::Game& game, std::int64_t frame, bool& bot_on,
               const std::function<void(const InputEvent&)>& applied = {});

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    OpenDialogs& dialogs_;
};

// One event, as a front end applies it: touches to the input, replies to the game, a resize to
// the display.
void apply_event(engine::Game& game, OpenDialogs* dialogs, const InputEvent& e);
