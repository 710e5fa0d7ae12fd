#pragma once
#include "engine/game.h"

// Where a pattern's objects come into the world: on the spawn line, right of every view, on the
// ground row.
inline constexpr double kSpawnX = 1568, kSpawnY = 735;

// Spawns a kind relative to the spawn point (not to the caller).
template <class T>
T* create_ins(engine::Game& game, double dx, double dy) {
    return game.create<T>(kSpawnX + dx, kSpawnY + dy);
}
