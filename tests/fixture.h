#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/session.h"
#include "control/assembled_game.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "engine/storage.h"

// A save folder in memory.
class MemoryStorage : public engine::Storage {
public:
    std::optional<std::string> read(std::string_view name) override {
        auto it = files.find(std::string(name));
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(std::string_view name, std::string_view text) override {
        files[std::string(name)] = std::string(text);
        return true;
    }
    std::map<std::string, std::string> files;
};

// The generated assets, loaded once for every test.
const engine::Atlas& game_atlas();

// The real game on the headless backend: boots into a room and steps frames.
struct GameRun {
    // `files` are in the save folder before the game boots.
    explicit GameRun(const std::string& room = "testlevel", engine::Display display = {1280, 720, false},
                     std::uint64_t seed = 1, std::map<std::string, std::string> files = {});
    // Runs frames until `frame` has run (frame 0 is the boot room's).
    void run_to(std::int64_t frame);
    void step() { game.step(); }
    // The first touch point, in display pixels.
    void press(double x = 400, double y = 300) { game.input().touch_down(x, y); }
    void release() { game.input().touch_up(); }
    // A tap at a point of the view (fractions of its width and height): pressed in one frame,
    // released in the next, as a finger would.
    void tap(double fx, double fy);
    // A tap at a point of the room.
    void tap_room(double x, double y);
    // In the run room: starts the run, lets the cat lose its hit point at once and runs until
    // the dead cat has fallen out of the room, so the results screen stands.
    void end_run();
    // Taps the first button of a kind where it stands; false when the room has none.
    bool tap_button(double piece);
    // Runs frames until the room is `name` (at most `limit` frames); false if it never is.
    bool reach(const std::string& name, int limit = 5);
    // The log entries of an event, in order, as their JSON text.
    std::vector<std::string> log_of(const std::string& event) const;

    template <class T>
    T& the() {
        T* t = game.first<T>();
        if (!t) throw std::runtime_error("no instance of that kind");
        return *t;
    }
    Globals& g() { return session->globals(); }
    int count_log(const std::string& event, const std::string& name) const;
    // Whether the instance with this id is still in the game (a removed one is freed at the
    // frame's end, so tests ask by id, never through an old pointer).
    bool alive(int id) const;

    MemoryStorage storage;
    std::unique_ptr<AssembledGame> assembled;
    engine::Game& game;
    Session* session;
};
