#pragma once
#include <cstddef>
#include <vector>

#include "platform/headless/input_script.h"
#include "platform/headless/script_dialogs.h"

namespace engine {
class Game;
}

// Feeds a parsed script into the game, frame by frame, before each frame runs.
class ScriptPlayer {
public:
    ScriptPlayer(std::vector<ScriptEvent> events, ScriptDialogs& dialogs)
        : events_(std::move(events)), dialogs_(dialogs) {}
    // Applies the events due by this frame; a "bot" line sets `bot_on`.
    void apply(engine::Game& game, std::int64_t frame, bool& bot_on);

private:
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    ScriptDialogs& dialogs_;
};

// One event, as a front end applies it: touches to the input, replies to the game, a resize to
// the display.
void apply_event(engine::Game& game, ScriptDialogs* dialogs, const ScriptEvent& e);
