#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "boot/globals.h"
#include "boot/room_names.h"
#include "engine/game.h"
#include "online/world_client.h"

// The game as the engine runs it: the process-wide state, the way into the rooms, and what a
// dump shows of them. One per process. The rooms themselves are added by whoever assembles the
// game (control/rooms.h), as they hold every kind there is.
class Session : public engine::GameHooks {
public:
    // `first_room` is the room boot moves on to: the title, or another room as a test aid.
    Session(engine::Game& game, std::string first_room = kTitleRoom);

    engine::Game& game() { return game_; }
    Globals& globals() { return globals_; }
    const Globals& globals() const { return globals_; }
    // The world table: the player's switch, the seeds, the queue of runs to send.
    WorldClient& world() { return world_; }
    const WorldClient& world() const { return world_; }
    const std::string& first_room() const { return first_room_; }

    // Enters the boot room, which reads the save; the game then runs frame by frame through
    // game().step().
    void start();
    // Whether start() has run, and with it the save been read: before that the state in memory
    // is no player's, and nothing may write it over their file.
    bool started() const { return started_; }

    // What the player owns is written the moment it changes (a hat bought or sold, a case's
    // prize, a code's hat), not only at the next room start: a page reloaded, a phone's system
    // ending the app or a crash would otherwise take it along. The save's write lies above this
    // floor, so whoever boots the game hands it in; without one (a bare test) nothing is written.
    void set_progress_writer(std::function<void()> write) { progress_writer_ = std::move(write); }
    void keep_progress() {
        if (progress_writer_) progress_writer_();
    }

    // A world run starts from the seed the world server issued for it: the next time the run
    // room is laid out, the random source starts again from `seed`, so the run is the same one
    // the server replays from that seed and the run's inputs. Used once, then gone.
    void seed_next_run(std::uint64_t seed) { next_run_seed_ = seed; }
    std::optional<std::uint64_t> take_run_seed() { return std::exchange(next_run_seed_, std::nullopt); }

    void write_globals(engine::Json& out) const override;
    // The world table's answers reach it whatever room is on show.
    void hear(const engine::AsyncReply& reply) override { world_.answer(reply); }
    const engine::Instance* controller() const override;

    static Session& of(const engine::Game& game) { return *game.owner<Session>(); }

private:
    engine::Game& game_;
    Globals globals_;
    WorldClient world_{game_};
    std::string first_room_;
    bool started_ = false;
    std::function<void()> progress_writer_;
    std::optional<std::uint64_t> next_run_seed_;
};
