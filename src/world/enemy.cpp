/*
 * Scrolls an enemy before its own step, so behave works from this frame's x, and names blocks as
 * the kind whose touch removes it.
 */
#include "world/enemy.h"

#include "engine/json.h"
#include "world/spawn.h"
#include "world/block.h"
#include "world/pointwall.h"

void Enemy::on_update() {
    x -= world_speed();
    behave();
}

std::span<const engine::KindId> Enemy::touch_kinds() const {
    static const engine::KindId kinds[] = {engine::kind_of<block>()};
    return kinds;
}

void Enemy::place_gate() { create_ins<pointwall>(game(), 32, 0); }

void Enemy::write_enemy_fields(engine::Json& j) const { j.field("rise", rise).field("type", type); }
