#pragma once
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "bot/bot.h"
#include "boot/session.h"
#include "control/assembled_game.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "engine/run_time_text.h"
#include "platform/file_storage.h"
#include "platform/net/curl_world_table.h"
#include "platform/input/script_player.h"
#include "platform/text/harfbuzz_shaper.h"

// The game as the two native front ends, the window and headless, run it: everything a session
// needs before its first frame (the assets, the game with its save folder, the input script and
// the output files) and what it writes at its end. Each problem that stops a start is one clear
// line.
class NativeGame {
public:
    // Returns false with `error` set when the session cannot start.
    bool prepare(const Options& options, std::string& error);

    engine::Game& game() { return assembled_->game(); }
    Session& session() { return assembled_->session(); }
    const engine::Atlas& atlas() const { return atlas_; }
    const Options& options() const { return options_; }
    std::uint64_t seed() const { return seed_; }
    OpenDialogs& open_dialogs() { return dialogs_; }

    // Applies the script's events for the frame about to run, each told to `applied` (the
    // window's recording) when there is one.
    void feed(std::int64_t frame, const std::function<void(const InputEvent&)>& applied = {});
    // Hands the game the world table's answers that have come, each to its request, and returns
    // them as the world lines that replay them (for --record). With `wait`, waits for every
    // request asked so far to be answered first: headless, so that a run against a server plays
    // the same frames however quickly it answers.
    std::vector<InputEvent> deliver_world_answers(std::int64_t frame, bool wait);
    // Should this frame be drawn for a screenshot; is it the last one asked for?
    bool wants_picture(std::int64_t frame, std::int64_t last_frame) const;
    // Files the screenshots due at this frame should go to.
    std::vector<std::string> pictures_at(std::int64_t frame, std::int64_t last_frame) const;
    // Writes the dump after the last frame; false with `error` when it cannot.
    bool finish(std::string& error);
    // A quit: the window's close button, the exit question's yes, a signal, the window taken
    // away. Writes what a room start writes (nothing before the session has started, nothing on
    // a save folder another copy holds). The end of --frames is no quit and writes nothing.
    void save_now();

private:
    void connect_world_table(bool headless);

    Options options_;
    engine::Atlas atlas_;
    HarfBuzzShaper shaper_;
    std::unique_ptr<engine::RunTimeText> run_time_text_;
    std::uint64_t seed_ = 1;
    std::unique_ptr<FileStorage> storage_;
    std::unique_ptr<CurlWorldTable> world_;
    std::unique_ptr<AssembledGame> assembled_;
    OpenDialogs dialogs_;
    std::optional<ScriptPlayer> script_;
    std::ofstream trace_;
    Bot bot_;
    bool bot_on_ = false;
};

// SIGTERM, SIGINT and SIGHUP, in either front end, ask for a quit: the handler only notes it
// (SDL's own handlers are kept out, so all three act alike), and the loop, which looks at every
// frame, saves, ends as it does at a quit and returns 0. A second one ends the process at once.
void catch_quit_signals();
bool quit_signalled();

// The generated assets: the --assets folder, else next to the binary, else where it installs.
std::string find_assets(const std::string& given);
