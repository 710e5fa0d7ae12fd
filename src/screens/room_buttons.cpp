#include "screens/room_buttons.h"

#include <algorithm>
#include <vector>

#include "boot/fit.h"
#include "boot/room_names.h"
#include "boot/session.h"
#include "engine/game.h"
#include "screens/buttens.h"
#include "screens/title.h"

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
    {kOptionsRoom, kWorldSwitch, 0.5, 0.15},  {kWardrobeRoom, kBackButton, 0.8, 0.86},
    {kWardrobeRoom, kSellButton, 0.55, 0.86}, {kShopRoom, kBackButton, 0.8, 0.86},
    {kWorldRoom, kPlayButton, 0.7, 0.88},     {kWorldRoom, kBackButton, 0.3, 0.88},
};
// The hub's way to the world table, at the head of its column of buttons, only while the switch is
// on: a game that never turned it on shows the hub as it always was. On a view taller than wide
// the cat stands there, above the panel (progression/hub.cpp): the button goes over its ears.
constexpr Placement kWorldTableWay{kHubRoom, kWorldTableButton, 0.8, 0.27};
constexpr double kWorldTableWayUpright = 0.11;
constexpr double kTitleButtonY = 680;
constexpr double kBelowLogo = 16;  // on a tall view the logo comes down to the line: it keeps under it
constexpr double kRowGap = 8;
}  // namespace

void place_room_buttons(engine::Game& game, std::string_view room) {
    std::vector<buttens*> placed;
    for (const Placement& p : kPlacements)
        if (p.room == room) placed.push_back(place_button(game, p.piece, p.fx, p.fy));
    const Placement& w = kWorldTableWay;
    if (w.room == room && Session::of(game).world().on()) {
        const engine::View& v = game.view();
        placed.push_back(place_button(game, w.piece, w.fx, v.h > v.w ? kWorldTableWayUpright : w.fy));
    }
    keep_apart(game, placed);
}

void keep_apart(engine::Game& game, std::span<buttens* const> placed) {
    const engine::View& v = game.view();
    double s = 1;
    std::vector<buttens*> rest(placed.begin(), placed.end());
    while (!rest.empty()) {
        const double y = rest.front()->y;
        const auto row_end =
            std::stable_partition(rest.begin(), rest.end(), [y](const buttens* b) { return b->y == y; });
        std::vector<buttens*> row(rest.begin(), row_end);
        rest.erase(rest.begin(), row_end);
        std::sort(row.begin(), row.end(), [](const buttens* a, const buttens* b) { return a->x < b->x; });
        std::vector<double> centres, halves;
        for (const buttens* b : row) {
            const engine::Box face = b->drawn_box();
            centres.push_back(b->x);
            halves.push_back((face.right - face.left) / 2);
            s = std::min(s, fit_scale(face.top, face.bottom, b->y, v.y, v.y + v.h));
        }
        s = std::min(s, parting_scale(centres, halves, v.x, v.x + v.w, kRowGap));
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i]->y != placed[j]->y)
                s = std::min(s, clearing_scale(placed[i]->drawn_box(), placed[j]->drawn_box()));
    for (buttens* b : placed) b->scale_x = b->scale_y = s;
}

void place_title_button(engine::Game& game) {
    const engine::View& v = game.view();
    game.create<buttens>(v.across(0.5), std::max(kTitleButtonY, logo_bottom(v) + kBelowLogo))->piece = kTitleButton;
}
