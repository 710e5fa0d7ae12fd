#pragma once
#include <span>
#include <string_view>

namespace engine {
class Game;
}
class buttens;

// The buttons a room's start places, for the rooms whose buttons stand at points of the view.
void place_room_buttons(engine::Game& game, std::string_view room);

// Buttons placed together that would leave the view or overlap shrink, all alike, each about its
// own centre, until every one is inside the view and clear of the others, and those sharing a
// row (one height) stand a few pixels apart rather than touch.
void keep_apart(engine::Game& game, std::span<buttens* const> placed);

// The title's "- TAP to start -", centred across the view near the bottom of the sky, or just
// under the logo where a tall view brings the logo down that far.
void place_title_button(engine::Game& game);
