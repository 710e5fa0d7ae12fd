/*
 * Plays one run of the game with a bot at the controls and returns it as a record of inputs and
 * results. An in-memory save feeds the session, the title is tapped through to the run room, and
 * from there each frame goes bot, step, then a look at the input for a press or release. Starting
 * values are copied before those frames, totals after them.
 */
#include "bot_run.h"

#include <map>
#include <stdexcept>

#include "boot/room_names.h"
#include "boot/room_state.h"
#include "boot/session.h"
#include "bot/bot.h"
#include "control/assembled_game.h"
#include "engine/ini.h"
#include "engine/storage.h"
#include "hats/hat_catalogue.h"
#include "save/save_file.h"

namespace {
// Reads ignore the name asked for and give the one text held here; a write replaces that text.
class PlayerSave : public engine::Storage {
public:
    explicit PlayerSave(int hat) {
        engine::Ini ini;
        ini.set_number("money", "cash", 4321);
        ini.set_number("level", "rank", 7);
        ini.set_number("level", "rankexp", 12);
        ini.set_number("level", "rankmaxexp", 345);
        ini.set_number("points", "best", 99);
        if (hat != 0) {
            HatRecord h;
            hat_stats(hat, h);
            // Owned in the third slot, beside another hat, and put on.
            for (const auto& [slot, id] : std::map<int, double>{{0, 3}, {2, h.itemid}}) {
                HatRecord s;
                hat_stats(id, s);
                const std::string sec = "items" + std::to_string(slot);
                ini.set_number(sec, "itemid", s.itemid);
                ini.set_number(sec, "sprite", s.itemsprite);
                ini.set_number(sec, "price", s.itemprice);
                ini.set_number(sec, "rarity", s.itemrarity);
                ini.set_number(sec, "ears", s.showears);
            }
            // activehat takes the hat's showears value, not its id; the record later reads
            // activehat back as the layering.
            ini.set_number("equipped", "activehat", h.showears);
            ini.set_number("equipped", "activehatsprite", h.itemsprite);
            ini.set_number("equipped", "activehatID", h.itemid);
        }
        text_ = ini.text();
    }
    std::optional<std::string> read(std::string_view) override { return text_; }
    bool write(std::string_view, std::string_view text) override {
        text_ = text;
        return true;
    }

private:
    std::string text_;
};
}  // namespace

RunRecord record_bot_run(const engine::Atlas& atlas, const BotRun& how, bool& over) {
    // Declared before the game, which gets a pointer to it, so that it is destroyed after it.
    PlayerSave save(how.hat);
    std::string error;
    const auto assembled = AssembledGame::assemble({atlas, &save, how.display, how.session_seed, kTitleRoom}, error);
    engine::Game& game = assembled->game();
    Session& session = assembled->session();
    assembled->start();
    while (game.room().name != kTitleRoom) game.step();
    // A few frames of the title, then its tap: the room after it is the run room.
    for (int i = 0; i < 40; ++i) game.step();
    session.seed_next_run(how.world_seed);
    const engine::View& v = game.view();
    // 680 is a height in the room, turned into display pixels: with the view's top at 0, 720 high,
    // on a display 1080 high, it becomes 1020.
    const double x = 0.5 * game.display().width, y = (680 - v.y) / v.h * game.display().height;
    game.input().touch_down(x, y);
    game.step();
    game.input().touch_up();
    // Stops once the run room is entered, so frame 0 below is the first step taken from there.
    for (int i = 0; i < 10 && game.room().name != kRunRoom; ++i) game.step();
    if (game.room().name != kRunRoom) throw std::runtime_error("the title's tap did not lead to the run");

    RunRecord r;
    r.name = how.name;
    r.install = how.install;
    r.seed = how.world_seed;
    // What the rules read at the run's start.
    r.hat = static_cast<int>(session.globals().equippeditem);
    r.hat_layering = static_cast<int>(session.globals().activehat);
    r.display_width = game.display().width;
    r.display_height = game.display().height;
    r.large_screen = game.display().large;
    Bot bot;
    over = false;
    for (std::int64_t f = 0; f < how.most_frames; ++f) {
        if (how.let_go_at < 0 || f < how.let_go_at) bot.before_frame(game);
        // With let_go_at 900 the bot acts on frames 0 to 899 and a touch still held is lifted on
        // 900, to be recorded below like any other release. At -1 this never matches.
        if (f == how.let_go_at && game.input().held()) game.input().touch_up();
        game.step();
        const engine::Input& in = game.input();
        InputEvent e;
        e.frame = f;
        if (in.pressed()) {
            e.type = InputEvent::Type::down;
            e.x = in.display_x();
            e.y = in.display_y();
            r.inputs.push_back(e);
        } else if (in.released()) {
            e.type = InputEvent::Type::up;
            r.inputs.push_back(e);
        }
        const RoomState* c = RoomState::of(game);
        if (c && c->dead == 1) {
            over = true;
            break;
        }
    }
    r.points = static_cast<std::int64_t>(session.globals().points);
    r.seconds = static_cast<std::int64_t>(session.globals().scoreseconds);
    return r;
}
