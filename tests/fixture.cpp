/*
 * Boots the assembled game on a storage held in memory and drives it for the tests. Taps given in
 * room or view terms are turned into display pixels and spread over two frames, and the waiting
 * helpers step under a frame limit so that a stuck game cannot hang a test. The log helpers search
 * the text of the entries the game has kept since its start.
 */
#include "fixture.h"

#include "control/control.h"
#include "engine/json.h"
#include "screens/buttens.h"
#include "world/player.h"

const engine::Atlas& game_atlas() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const engine::Atlas atlas = [] {
        engine::Atlas a;
        std::string error;
        if (!a.load_file(WD_TEST_ASSETS, error)) throw std::runtime_error(error);
        return a;
    }();
    return atlas;
}

namespace {
std::unique_ptr<AssembledGame> assembled_for(engine::Storage& storage, const std::string& room, engine::Display display,
                                             std::uint64_t seed) {
    std::string error;
    auto made = AssembledGame::assemble({game_atlas(), &storage, display, seed, room}, error);
    if (!made) throw std::runtime_error(error);
    return made;
}
}  // namespace

// The members are built in the order the header declares them: storage first, as the game is given
// its address, then the game, then the reference and pointer taken from it.
GameRun::GameRun(const std::string& room, engine::Display display, std::uint64_t seed,
                 std::map<std::string, std::string> files)
    : assembled(assembled_for(storage, room, display, seed)), game(assembled->game()), session(&assembled->session()) {
    // The files must be in place before start() below, and the log must be kept from there on for
    // the boot's entries to be found.
    storage.files = std::move(files);
    game.log().set_keep(true);
    assembled->start();
}

// Frames count from 0, so run_to(3) stops once four frames have run; a frame already run costs no
// step.
void GameRun::run_to(std::int64_t frame) {
    while (game.frames_run() <= frame) game.step();
}

void GameRun::tap(double fx, double fy) {
    const engine::Display& d = game.display();
    game.input().touch_down(fx * d.width, fy * d.height);
    game.step();
    game.input().touch_up();
    game.step();
}

// Undoes the view's placement: with a view of 720 x 404 at (500, 400), the room point (860, 602)
// becomes the fractions (0.5, 0.5).
void GameRun::tap_room(double x, double y) {
    const engine::View& v = game.view();
    tap((x - v.x) / v.w, (y - v.y) / v.h);
}

void GameRun::end_run() {
    press();
    // The touch is held until the control reports the run started, for 30 frames at most.
    for (int i = 0; i < 30 && the<control>().isgamesactiavated == 0; ++i) step();
    release();
    the<player>().hp = 0;
    for (int i = 0; i < 600 && game.exists<player>(); ++i) step();
    if (game.exists<player>()) throw std::runtime_error("the dead cat never left the room");
}

bool GameRun::tap_button(double piece) {
    for (engine::Instance* i : game.instances()) {
        if (!i->alive() || i->kind() != engine::kind_of<buttens>() || static_cast<buttens*>(i)->piece != piece)
            continue;
        // The search ends with this tap, since its two frames may free instances the loop would
        // still visit.
        tap_room(i->x, i->y);
        return true;
    }
    return false;
}

bool GameRun::reach(const std::string& name, int limit) {
    for (int i = 0; i < limit && game.room().name != name; ++i) step();
    return game.room().name == name;
}

std::vector<std::string> GameRun::log_of(const std::string& event) const {
    std::vector<std::string> out;
    // The closing quote is part of the search, so "sound" does not match a longer event name that
    // begins with it.
    for (const std::string& e : game.log().entries())
        if (e.find("\"event\":\"" + event + "\"") != std::string::npos) out.push_back(e);
    return out;
}

int GameRun::count_log(const std::string& event, const std::string& name) const {
    int n = 0;
    for (const std::string& e : game.log().entries())
        if (e.find("\"event\":\"" + event + "\"") != std::string::npos &&
            (name.empty() || e.find("\"name\":\"" + name + "\"") != std::string::npos))
            ++n;
    return n;
}

bool GameRun::alive(int id) const {
    for (const engine::Instance* i : game.instances())
        if (i->id() == id && i->alive()) return true;
    return false;
}
