/*
 * Bobs an enemy around a fixed height until the runner comes near, then releases a balloon and
 * drops it; `rise` leaving 0 makes that happen once.
 */
#include "world/oflyctus.h"

#include <cmath>

#include "engine/json.h"
#include "world/oballoon.h"
#include "world/solid_32.h"

namespace {
constexpr double kHoverY = 448;
constexpr double kHangAbove = 300;
}  // namespace

void oflyctus::on_create() {
    frame_speed = 0;
    rise = 0;
    vsp = 0;
    grav = 0.3;
    y -= kHangAbove;
    sprite = sprite_named("s_flyctus");
    place_gate();
}

void oflyctus::behave() {
    if (y > kHoverY && rise == 0)
        vsp = -0.1;
    else
        vsp += grav / 2;
    const double d = runner_distance();
    // A negative distance means no runner, so it must not count as near.
    if (d >= 0 && d < kTrigger && rise == 0) {
        game().create<oballoon>(x, y);
        rise = 1;
        sprite = sprite_named("s_flyctus_fall");
    }
    // With the half step above, the fall gains 0.45 a frame below the cap, then 0.15.
    if (rise == 1 && vsp < kFallCap) vsp += grav;
    if (rise != 0 && would_touch<solid_32>(x, y + vsp)) {
        sprite = sprite_named("s_flyctus_stand");
        const double dir = vsp > 0 ? 1 : vsp < 0 ? -1 : 0;
        for (int i = 0; dir != 0 && i < kMaxSettle && !would_touch<solid_32>(x, y + dir); ++i) y = std::round(y + dir);
        vsp = 0;
    }
    y += vsp;
}

void oflyctus::write_fields(engine::Json& j) const {
    write_enemy_fields(j);
    j.field("vsp", vsp).field("grav", grav);
}
