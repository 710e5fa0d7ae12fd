#pragma once
#include <string_view>

namespace engine {
class Game;
}

// The buttons a room's start places, for the rooms whose buttons stand at points of the view.
void place_room_buttons(engine::Game& game, std::string_view room);

// The title's "- TAP to start -", centred across the view near the bottom of the sky.
void place_title_button(engine::Game& game);
