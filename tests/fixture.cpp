#include "fixture.h"

#include "engine/json.h"

const engine::Atlas& game_atlas() {
    static const engine::Atlas atlas = [] {
        engine::Atlas a;
        std::string error;
        if (!a.load_file(WD_TEST_ASSETS, error)) throw std::runtime_error(error);
        return a;
    }();
    return atlas;
}

GameRun::GameRun(const std::string& room, engine::Display display, std::uint64_t seed) : game(game_atlas(), seed) {
    game.display() = display;
    game.attach_storage(&storage);
    game.log().set_keep(true);
    session = std::make_unique<Session>(game, room);
    session->start();
}

void GameRun::run_to(std::int64_t frame) {
    while (game.frames_run() <= frame) game.step();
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
