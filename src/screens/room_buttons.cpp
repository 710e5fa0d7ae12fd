#include "screens/room_buttons.h"

#include "boot/room_names.h"
#include "engine/game.h"
#include "screens/buttens.h"

namespace {
struct Placement {
    std::string_view room;
    double piece, fx, fy;
};
// In the order each room places them, which is also the order they draw and answer in.
constexpr Placement kPlacements[] = {
    {kHighscoreRoom, kPlayButton, 0.7, 0.88}, {kHighscoreRoom, kHubButton, 0.3, 0.88},
    {kHubRoom, kPlayButton, 0.8, 0.45},       {kHubRoom, kWardrobeButton, 0.8, 0.625},
    {kHubRoom, kShopButton, 0.8, 0.8},        {kHubRoom, kOptionsButton, 0.1, 0.85},
    {kHubRoom, kExitButton, 0.1, 0.15},       {kOptionsRoom, kProfileButton, 0.2, 0.9},
    {kOptionsRoom, kCodeButton, 0.5, 0.4},    {kOptionsRoom, kBackButton, 0.5, 0.85},
    {kOptionsRoom, kMusicButton, 0.35, 0.6},  {kOptionsRoom, kSoundButton, 0.65, 0.6},
    {kWardrobeRoom, kBackButton, 0.8, 0.86},  {kWardrobeRoom, kSellButton, 0.55, 0.86},
    {kShopRoom, kBackButton, 0.8, 0.86},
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
