#pragma once

namespace engine {
class Game;
}

// The run room's ground and the runner's place in it.
inline constexpr int kRoomWidth = 2048, kRoomHeight = 1280;
inline constexpr double kGroundTop = 767;
inline constexpr double kRunnerX = 640, kRunnerY = 711;

// Every room in the room order, each with what it holds when it starts.
void add_rooms(engine::Game& game);
