/*
 * Drives the enemy by rise: 0 watches the runner, 1 punches and 2 laughs. The end of the punch
 * animation sets 2, and the next behave changes the sprite.
 */
#include "world/ocheater.h"

#include "world/ind_points.h"
#include "world/player.h"

namespace {
constexpr double kPunchReach = 60, kRageFrom = 50, kRealiseWithin = 32;
constexpr double kHoverAbove = 100, kCoinBelow = 50;
}  // namespace

void ocheater::on_create() {
    frame_speed = 0.1;
    rise = 0;
    y -= kHoverAbove;
    sprite = sprite_named("s_cheater");
    place_gate();
    // The enemy has already been lifted, so a spawn at 700 puts it at 600 and its coin at 650.
    game().create<ind_points>(x, y + kCoinBelow)->type = ind_points::kCoin;
}

void ocheater::behave() {
    const player* p = game().first<player>();
    if (!p) return;
    const double d = distance_to(*p);
    // Since y grows downwards, this asks for a runner below.
    if (d < kPunchReach && rise == 0 && p->y > y) {
        rise = 1;
        frame = 0;
        frame_speed = 0.18;
        sprite = sprite_named("s_cheater_punch");
    }
    if (rise == 2) {
        sprite = sprite_named("s_cheater_laugh");
        frame_speed = 0.2;
    }
    // A punch under way keeps its sprite, as rise reaches 2 only when that animation ends.
    if (sprite != sprite_named("s_cheater_punch")) {
        if (p->dead == 0) {
            if (rise == 0 && p->x + 32 > x && d > kRageFrom) sprite = sprite_named("s_cheater_rage");
            if (d < kRealiseWithin && rise == 0 && p->y < y) sprite = sprite_named("s_cheater_realize");
        } else {
            sprite = sprite_named("s_cheater_laugh");
            frame_speed = 0.2;
        }
    }
}

void ocheater::on_animation_end() {
    if (sprite == sprite_named("s_cheater_punch")) rise = 2;
}
