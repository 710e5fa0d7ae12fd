#include "world/pointwall.h"

#include "world/player.h"

void pointwall::on_create() {
    sprite = sprite_named("s_pointwall");
    frame_speed = 0;
}

void pointwall::on_update() {
    frame = 0;
    x -= world_speed();
}

std::span<const engine::KindId> pointwall::touch_kinds() const {
    static const engine::KindId kinds[] = {engine::kind_of<player>()};
    return kinds;
}

// Each gate counts once; a dying runner uses it up without a point.
void pointwall::on_touch(engine::Instance& other) {
    if (static_cast<player&>(other).dead == 0) {
        global().points += 1;
        sfx("sfx_point01", 6);
    }
    destroy();
}
