#include "world/killall.h"

#include <array>

#include "engine/json.h"
#include "world/spawn.h"
#include "world/pointwall.h"
#include "world/block.h"

namespace {
// By type; 3 and above show the big cacti.
constexpr std::array<const char*, 3> kHazardSprites{"sspikes", "scacti1", "scacti2"};
const char* hazard_sprite(double type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t < 3 ? kHazardSprites[static_cast<std::size_t>(t)] : "scacti1";
}
}  // namespace

void killall::on_create() {
    sprite = sprite_named("seste");
    frame_speed = 0;
    type = 0;
    create_ins<pointwall>(game(), 32, 0);
}

void killall::on_update() {
    frame = type;
    x -= world_speed();
    depth = -y;
    sprite = sprite_named(hazard_sprite(type));
}

std::span<const engine::KindId> killall::touch_kinds() const {
    static const engine::KindId kinds[] = {engine::kind_of<block>()};
    return kinds;
}

// A hazard that lands on a block gives way; the block stays.
void killall::on_touch(engine::Instance&) { destroy(); }

void killall::write_fields(engine::Json& j) const { j.field("type", type); }
