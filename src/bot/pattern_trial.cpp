#include "bot/pattern_trial.h"

#include "boot/room_state.h"
#include "bot/bot.h"
#include "engine/game.h"
#include "world/player.h"

namespace {
constexpr int kFirstFiring = 14;    // the frame by which the bot has started the run
constexpr int kLongest = 3000;      // frames; the longest pattern takes under 700
constexpr int kScrolledPast = 500;  // frames after the last step, by when all of it is behind
}  // namespace

bool bot_passes_pattern(engine::Game& game, int number, const std::function<void(engine::Game&)>& before_step) {
    Bot bot;
    auto frame = [&] {
        if (before_step) before_step(game);
        bot.before_frame(game);
        game.step();
    };
    while (game.frames_run() <= kFirstFiring) frame();
    RoomState& c = *RoomState::of(game);
    c.chunk = number;
    c.pause = 0;
    std::int64_t done = -1;
    for (int f = 0; f < kLongest; ++f) {
        frame();
        const player* p = game.first<player>();
        if (!p || p->dead == 1) return false;
        if (done < 0 && c.pause == 1) {
            done = game.frame();
            c.arm(RoomState::kScheduler, 0);  // no next pattern
        }
        if (done >= 0 && game.frame() > done + kScrolledPast) return true;
    }
    return false;
}
