#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "app/server/run_record.h"
#include "platform/input/script_player.h"

class AssembledGame;
namespace engine {
class Atlas;
class Game;
class Storage;
}  // namespace engine

// A world run made ready to play again, through the game's one way in, headless, with nothing
// drawn: the game boots with the record's hat worn and its display, moves on to the run room,
// whose layout starts the random source from the record's seed, and from that room's first
// frame (frame 0 of the inputs) takes the input lines as the headless runner takes an input
// script.
class WorldRun {
public:
    WorldRun(const engine::Atlas& atlas, const RunRecord& record);
    ~WorldRun();
    WorldRun(const WorldRun&) = delete;
    WorldRun& operator=(const WorldRun&) = delete;

    // Plays the next frame of the run room with its input lines; false once the run is over or
    // the game has ended, when nothing more is played.
    bool step();
    // Frames of the run room played so far.
    std::int64_t frames() const { return frames_; }
    // Whether the dead cat has left the room and the run been accounted.
    bool over() const;
    bool game_ended() const;
    // The run's points and seconds as the game counts them (the seconds once the run is over).
    std::int64_t points() const;
    std::int64_t seconds() const;
    engine::Game& game();

private:
    std::unique_ptr<engine::Storage> save_;
    std::unique_ptr<AssembledGame> assembled_;
    OpenDialogs dialogs_;
    std::optional<ScriptPlayer> script_;
    std::int64_t first_ = 0;  // the run room's first frame, as the engine counts frames
    std::int64_t frames_ = 0;
};
