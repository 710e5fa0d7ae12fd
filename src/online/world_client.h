#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/run_queue.h"
#include "online/world_record.h"
#include "online/world_rows.h"
#include "online/world_settings.h"

namespace engine {
class Game;
class Json;
struct AsyncReply;
}  // namespace engine

// The game's side of the world table: the player's switch (off unless they turn it on, and then
// their chosen name is all that is made public), the seeds the server issues ahead of the runs,
// and every world run played: its record goes into the queue beside the save at the run's end
// and out to the server as soon as it answers, offline or not, this session or a later one.
// Nothing here reads the game's random source or changes what a run's rules read, so a world run
// plays exactly as the server replays it. It asks the server one thing at a time (the queue
// first, then seeds), and after a try that finds no answer waits longer each time, from five
// seconds to five minutes of frames, before the next.
class WorldClient {
public:
    // What became of the last run played, for its results screen.
    enum class Sent {
        none,      // the switch is off: no world run
        unseeded,  // no seed was in hand (the switch went on offline): no world run
        sending,   // its record is on its way
        waiting,   // no answer came: it goes when the server answers again
        kept,      // the server replayed it and keeps it: `rank` is its world rank
        refused,   // the server's replay ended elsewhere, or it refused the record
    };
    // The world table's rows, as the world room asked for them.
    enum class Table { none, asking, shown, unreachable };

    explicit WorldClient(engine::Game& game) : game_(game) {}

    // Reads World.ini and the queue from the game's storage (at boot). With neither there the
    // switch is off and nothing is ever written.
    void load();
    bool on() const { return settings_.on; }
    const std::string& name() const { return settings_.name; }
    // The name must be a world name (online/world_name.h). The install gets its id now if it has none.
    void switch_on(const std::string& name);
    void switch_off();

    // The run room is being laid out: when this is a world run, its seed (the run's random source
    // starts from it) and the journal of its inputs begins. A seed stays in hand until its run is
    // over, so a run that never ends (the game closed in the middle) leaves it for the next one.
    std::optional<std::uint64_t> begin_run(int hat, int hat_layering);
    // The dead cat left the room and the run was accounted: a world run's record is queued and sent.
    void end_run(std::int64_t points, std::int64_t seconds);
    bool playing() const { return playing_; }

    // Once a frame: sends the queue's oldest run, or asks for seeds, when it is time to.
    void step();
    // The server's answer to a request of ours; any other reply is left alone.
    void answer(const engine::AsyncReply& reply);
    // Asks for the world table's best ten.
    void ask_top();

    Sent last_run() const;
    std::int64_t last_rank() const { return last_rank_; }
    Table table() const { return table_; }
    const std::vector<WorldRow>& rows() const { return rows_; }
    // Whether a row is this install's last kept run (the table shows no install, so by its figures).
    bool own(const WorldRow& row) const;
    std::size_t queued() const { return queue_.size(); }

    // Whether a dump shows the world table's state: once the switch has been touched.
    bool shown() const { return known_; }
    void write(engine::Json& out) const;

private:
    void save_settings();
    void save_queue();
    void sent(bool answered);  // paces the next try
    void answer_run(int status, const std::string& body);

    engine::Game& game_;
    WorldSettings settings_;
    std::vector<QueuedRun> queue_;
    bool known_ = false;     // World.ini or the queue was there, or the switch has been used
    bool writable_ = false;  // World.ini can be written: another copy of the game does not hold the folder

    bool playing_ = false;
    WorldRunStart start_;

    int asking_ = -1;  // the request under way for the queue or for seeds
    bool asking_seeds_ = false;
    std::uint64_t sending_seed_ = 0;
    std::int64_t next_try_ = 0;  // the frame from which the next request may go
    std::int64_t wait_ = 0;      // frames waited after the last try that found no answer

    std::uint64_t last_seed_ = 0;
    Sent last_ = Sent::none;
    std::int64_t last_rank_ = 0;
    std::optional<WorldRow> kept_;  // the last run kept, for the table's highlight

    int top_ = -1;
    Table table_ = Table::none;
    std::vector<WorldRow> rows_;
};
