#include "world/ocompanion.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/json.h"
#include "world/player.h"

namespace {
struct RankLook {
    double up_to;  // highest rank of the band
    const char* sprite;
};
constexpr std::array<RankLook, 5> kLooks{
    {{5, "s_karba_01"}, {10, "s_karba_02"}, {15, "s_karba_03"}, {20, "s_karba_04"}, {1e300, "s_karba_05"}}};
}  // namespace

void ocompanion::on_update() {
    const player* p = game().first<player>();
    if (!p) {
        destroy();
        return;
    }
    const double tx = p->x - 32, ty = p->y - 32;
    const double dx = tx - x, dy = ty - y;
    // The step shrinks with the gap: 80 away gives speed 10, and 70 away gives 8.75.
    speed = std::hypot(dx, dy) / smoothness;
    // y grows downwards on the screen while angles count upwards, hence -dy.
    direction = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    // It moves by that speed in this frame; the engine's motion does it after the update.
    if (companion == "karba") {
        frame_speed = 0.1;
        for (const RankLook& l : kLooks) {
            // Bands are in rising order, so the first match is right: rank 5 takes the first look,
            // 6 the second.
            if (global().rank <= l.up_to) {
                sprite = sprite_named(l.sprite);
                break;
            }
        }
    }
}

void ocompanion::write_fields(engine::Json& j) const {
    j.field("companion", companion).field("smoothness", smoothness);
}
