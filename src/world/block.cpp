#include "world/block.h"

#include <array>

#include "boot/room_state.h"
#include "engine/json.h"
#include "hats/hat_catalogue.h"
#include "world/spawn.h"
#include "world/pointwall.h"

namespace {
// Shape t of a stone block is the sprite of that name.
constexpr std::array<const char*, 9> kStoneSprites{"seste",  "seste1", "seste2", "seste3", "seste4",
                                                   "seste5", "seste6", "seste7", "seste8"};
constexpr double kOffscreenLeft = 459;  // just left of every view
}  // namespace

void block::on_create() {
    sprite = sprite_named("seste");
    frame_speed = 0;
    type = 0;
    typerial.clear();
    create_ins<pointwall>(game(), 32, 0);
    const RoomState* c = controller();
    if (global().equippeditem == kHatOfTime && c && c->seconds > 7) x = kOffscreenLeft;
}

void block::apply_sprite_rule() {
    if (typerial != "stone") return;
    const int t = static_cast<int>(type);
    sprite = sprite_named(
        t >= 0 && t < static_cast<int>(kStoneSprites.size()) ? kStoneSprites[static_cast<std::size_t>(t)] : "seste");
}

void block::on_update() {
    frame = type;
    x -= world_speed();
    depth = -y;
    apply_sprite_rule();
}

std::span<const engine::KindId> block::touch_kinds() const {
    static const engine::KindId kinds[] = {engine::kind_of<block>()};
    return kinds;
}

// Blocks that touch each other make room: the one handled first goes.
void block::on_touch(engine::Instance&) { destroy(); }

void block::write_fields(engine::Json& j) const { j.field("type", type).field("typerial", typerial); }
