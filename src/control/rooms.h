#pragma once

namespace engine {
class Game;
}

inline constexpr int kRoomWidth = 2048, kRoomHeight = 1280;

// Every room in the room order, each with what it holds when it starts. It comes after the
// session, which runs them, and before the session starts.
void add_rooms(engine::Game& game);
