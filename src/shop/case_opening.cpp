#include "shop/case_opening.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "boot/colours.h"
#include "boot/room_state.h"
#include "engine/random.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"
#include "screens/buttens.h"
#include "screens/room_buttons.h"
#include "shop/shop_offers.h"

namespace {
constexpr double kRolling = RoomState::kCaseRolling, kRevealed = RoomState::kCaseRevealed;
// The draw made once the roll counter has passed this is the prize.
constexpr double kLastDraw = 35;
// The prize's panel, and its lines when they stand under it.
constexpr double kPanelHalf = 75, kPanelHalfHeight = 85, kGap = 8, kLineStep = 24;

using List = std::array<double, 5>;
constexpr List kCheapA{37, 38, 39, 41, 22}, kCheapB{47, 49, 51, 22, 42};
constexpr List kFine{40, 43, 44, 45, 50};
constexpr std::array<double, 3> kDear{46, 48, 52};

template <class L>
double one_of(const L& list, engine::Random& random) {
    // integer(n) can return n itself, so a list of five asks for 0 to 4.
    return list[static_cast<std::size_t>(random.integer(static_cast<int>(list.size()) - 1))];
}

double draw_for(double kind, engine::Random& random, double previous) {
    // Any kind other than the Hot Chest opens as a Random Box.
    return kind == kHotChest ? hot_chest(random, previous) : random_box(random);
}
}  // namespace

double random_box(engine::Random& random) {
    const double hat = random.integer(kHatCount - 1);
    // Excluded numbers turn into the fallback hat instead of being drawn again, which makes that
    // hat likelier than the rest.
    return hat == 0 || hat == kHatOfTime || hat == kHiddenHat || hat == kCodeOnlyHat ? kFallbackHat : hat;
}

double hot_chest(engine::Random& random, double previous) {
    const double p = random.real(100);
    if (p <= 90) return random.integer(1) == 0 ? one_of(kCheapA, random) : one_of(kCheapB, random);
    if (p > 90 && p < 98) return one_of(kFine, random);
    if (p > 98 && p < 99.5) return one_of(kDear, random);
    if (p > 99.5) return kHatOfTheFly;
    // Exactly 98 or 99.5 falls between the bands: the last draw stays; the first of an opening
    // has none, and takes the band above.
    if (previous >= 0) return previous;
    return p == 98 ? one_of(kDear, random) : kHatOfTheFly;
}

void start_case(RoomState& c, double kind, double price) {
    c.caseopening = kRolling;
    c.casebox = kind;
    c.casepaid = price;
    c.randomcaseitem = -1;  // no draw yet in this opening
}

void case_opening_step(RoomState& c) {
    engine::Game& game = c.game();
    if (c.caseopening == kRolling) {
        if (c.timer_idle(RoomState::kCaseRoll)) {
            c.arm(RoomState::kCaseRoll, 1 + static_cast<int>(std::floor(c.casepseed / 4)));
            c.randomcaseitem = draw_for(c.casebox, game.random(), c.randomcaseitem);
            c.caseicon = c.randomcaseitem;
        }
        if (c.casepseed > kLastDraw) {
            c.caseopening = kRevealed;
            buttens* ok = place_button(game, kPrizeButton, 0.8, 0.9);
            keep_apart(game, {&ok, 1});
            grant_hat(Session::of(game).globals(), c.randomcaseitem);
            // The prize and the payment reach the file together.
            Session::of(game).keep_progress();
        }
    }
    if (c.caseopening == kRevealed) hat_stats(c.randomcaseitem, c.hat);
}

void draw_case_opening(const RoomState& c) {
    engine::Game& game = c.game();
    engine::Canvas& canvas = game.canvas();
    const engine::Atlas& atlas = game.atlas();
    const engine::View& v = game.view();
    const engine::Sprite* icons = atlas.sprite("s_hat_icons");
    canvas.sprite(atlas.sprite("s_hatmenu_background_01"), 0, v.across(0.5), v.down(0.5));
    if (c.caseopening == kRolling && c.caseicon >= 0)
        canvas.sprite(icons, c.caseicon, v.across(0.5), v.down(0.5), 3, 3);
    if (c.caseopening != kRevealed) return;
    const engine::Font* f = atlas.font("scorefont_small");
    canvas.sprite(icons, c.randomcaseitem, v.across(0.5), v.down(0.5), 3, 3);
    if (!f) return;
    const Rarity& r = rarity(c.hat.itemrarity);
    struct Line {
        double fy;
        const char* label;
        double value_fx;
        const std::string& value;
        int colour;
    };
    const Line lines[] = {{0.35, "Name:", 0.15, c.hat.itemname, kWhite},
                          {0.45, "Rarity:", 0.2, r.name, r.colour},
                          {0.55, "Item set:", 0.23, c.hat.itemset, kWhite}};
    // Each value stands at its share of the view, or a space after its label where a narrow
    // view brings the share under the label.
    const double x = v.across(0.05);
    auto value_x = [&](const Line& l) { return std::max(v.across(l.value_fx), x + f->width(l.label) + f->width(" ")); };
    // On a view taller than wide whose lines would run into the panel, they stand under it.
    bool under = false;
    for (const Line& l : lines) under = under || value_x(l) + f->width(l.value) > v.across(0.5) - kPanelHalf - kGap;
    under = under && v.h > v.w;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const Line& l = lines[i];
        const double y =
            under ? v.down(0.5) + kPanelHalfHeight + kGap + kLineStep * static_cast<double>(i) : v.down(l.fy);
        // Outlined, as white would be lost on the shop's pale pattern.
        canvas.text_outlined(f, x, y, l.label, kWhite, kOutline);
        canvas.text_outlined(f, value_x(l), y, l.value, l.colour, kOutline);
    }
}
