#include "screens/room_buttons.h"

#include "engine/game.h"
#include "screens/buttens.h"

namespace {
struct Placement {
    std::string_view room;
    double piece, fx, fy;
};
// In the order each room places them, which is also the order they draw and answer in.
constexpr Placement kPlacements[] = {
    {"highscores", kPlayButton, 0.7, 0.88},       {"highscores", kHubButton, 0.3, 0.88},
    {"rm_character", kPlayButton, 0.8, 0.45},     {"rm_character", kWardrobeButton, 0.8, 0.625},
    {"rm_character", kShopButton, 0.8, 0.8},      {"rm_character", kOptionsButton, 0.1, 0.85},
    {"rm_character", kExitButton, 0.1, 0.15},     {"rm_options", kProfileButton, 0.2, 0.9},
    {"rm_options", kCodeButton, 0.5, 0.4},        {"rm_options", kBackButton, 0.5, 0.85},
    {"rm_options", kMusicButton, 0.35, 0.6},      {"rm_options", kSoundButton, 0.65, 0.6},
    {"rm_hats", kBackButton, 0.8, 0.86},          {"rm_hats", kSellButton, 0.55, 0.86},
    {"rm_shop", kBackButton, 0.8, 0.86},
};
constexpr double kTitleButtonY = 680;
}  // namespace

void place_room_buttons(engine::Game& game, std::string_view room) {
    for (const Placement& p : kPlacements)
        if (p.room == room) place_button(game, p.piece, p.fx, p.fy);
}

void place_title_button(engine::Game& game) {
    const engine::View& v = game.view();
    game.create<buttens>(v.across(0.5), kTitleButtonY)->piece = kTitleButton;
}
