#include "app/server/world_run.h"

#include "boot/room_names.h"
#include "boot/room_state.h"
#include "boot/session.h"
#include "control/assembled_game.h"
#include "engine/ini.h"
#include "engine/storage.h"
#include "hats/hat_catalogue.h"
#include "save/save_file.h"

namespace {
// The save a world run boots from: nothing but the worn hat, owned in the first slot, so the
// game's own reader puts it on as a player's file would. What the run writes stays in memory.
class WornHatSave : public engine::Storage {
public:
    explicit WornHatSave(int hat) {
        if (hat == 0) return;  // a new game wears none
        HatRecord h;
        hat_stats(hat, h);
        engine::Ini ini;
        ini.set_number("items0", "inuse", 1);
        ini.set_number("items0", "itemid", h.itemid);
        ini.set_number("items0", "sprite", h.itemsprite);
        ini.set_number("items0", "price", h.itemprice);
        ini.set_number("items0", "rarity", h.itemrarity);
        ini.set_string("items0", "info", h.iteminfo);
        ini.set_number("items0", "ears", h.showears);
        ini.set_string("items0", "name", h.itemname);
        ini.set_string("items0", "set", h.itemset);
        ini.set_number("equipped", "activehat", h.showears);
        ini.set_number("equipped", "activehatsprite", h.itemsprite);
        ini.set_number("equipped", "activehatID", h.itemid);
        text_ = ini.text();
    }
    std::optional<std::string> read(std::string_view name) override {
        if (name != kSaveFile || text_.empty()) return std::nullopt;
        return text_;
    }
    bool write(std::string_view name, std::string_view text) override {
        if (name == kSaveFile) text_ = text;
        return true;
    }

private:
    std::string text_;
};
}  // namespace

WorldRun::WorldRun(const engine::Atlas& atlas, const RunRecord& r) : save_(std::make_unique<WornHatSave>(r.hat)) {
    std::string error;
    // The run room is always one of the game's, so this never fails.
    assembled_ = AssembledGame::assemble(
        {atlas, save_.get(), {r.display_width, r.display_height, r.large_screen}, r.seed, kRunRoom}, error);
    engine::Game& g = assembled_->game();
    g.dialogs().attach(&dialogs_);
    assembled_->session().seed_next_run(r.seed);
    assembled_->start();
    // The boot room's frame, at whose end the run room is laid out.
    while (g.room().name != kRunRoom && !g.ended()) g.step();
    first_ = g.frames_run();
    std::vector<InputEvent> events = r.inputs;
    for (InputEvent& e : events) e.frame += first_;
    script_.emplace(std::move(events), dialogs_);
}

WorldRun::~WorldRun() = default;

engine::Game& WorldRun::game() { return assembled_->game(); }

bool WorldRun::over() const {
    const engine::Game& g = assembled_->game();
    const RoomState* c = RoomState::of(g);
    return g.room().name == kRunRoom && c && c->dead == 1;
}

bool WorldRun::game_ended() const { return assembled_->game().ended(); }

std::int64_t WorldRun::points() const { return static_cast<std::int64_t>(assembled_->session().globals().points); }

std::int64_t WorldRun::seconds() const {
    return static_cast<std::int64_t>(assembled_->session().globals().scoreseconds);
}

bool WorldRun::step() {
    if (over() || game_ended()) return false;
    engine::Game& g = game();
    bool bot = false;  // a world run has no bot lines
    script_->apply(g, first_ + frames_, bot);
    g.step();
    ++frames_;
    return !over() && !game_ended();
}
