#include "shop/shop_screen.h"

#include <cmath>

#include "boot/cash_count.h"
#include "boot/colours.h"
#include "boot/fit.h"
#include "boot/number_text.h"
#include "boot/room_state.h"
#include "boot/tap.h"
#include "hats/inventory.h"
#include "shop/case_opening.h"
#include "shop/shop_offers.h"

namespace {
constexpr double kOfferSpacing = 128;
constexpr double kOfferHalf = 60;     // the slot, drawn at twice its size
constexpr double kPriceAbove = 16;    // the price's top, above the slot's
constexpr double kRowStep = 150;      // a second row's prices stand clear of the first's slots
constexpr double kShopkeeperY = 661;  // on the shop's floor, in room pixels
constexpr int kBuyPriority = 13;
constexpr double kCaseKind = 1;

bool on_sale(double id) { return id > 0.5; }

// Buys offer `s` if it can be had: money enough, a slot free, no case open.
void try_purchase(RoomState& c, Globals& g, ShopSlot& s) {
    if (g.cash < s.price || !on_sale(s.id) || !has_free_slot(g) || c.caseopening != 0) return;
    if (s.kind == kCaseKind) {
        start_case(c, s.id, s.price);
    } else {
        grant_hat(g, s.id);
        s.id = -1;
        s.name = "SOLD OUT";
    }
    if (g.audio > 0.5) c.game().audio().play("sfx_shop_buy", kBuyPriority);
    g.cash -= s.price;
    // A case is kept once its prize is in (the file keeps its coins until then).
    if (s.kind != kCaseKind) Session::of(c.game()).keep_progress();
}
}  // namespace

OfferPlace offer_place(const engine::View& v, int i) {
    // A row that would leave the view is scaled about the view's centre until it fits; on a view
    // taller than wide the cases first go to a row of their own under the hats', both centred.
    const double first = v.across(0.15), last = first + kOfferSpacing * (kShopSlots - 1), mid = v.across(0.5);
    const double s = fit_scale(first - kOfferHalf, last + kOfferHalf, mid, v.x, v.x + v.w);
    const double y = v.down(0.4) + 15;
    if (s < 1 && v.h > v.w) {
        const bool is_case = i >= kHatOffers;
        const int n = is_case ? kShopSlots - kHatOffers : kHatOffers, k = is_case ? i - kHatOffers : i;
        const double half_row = kOfferSpacing * (kHatOffers - 1) / 2 + kOfferHalf;
        const double rs = fit_scale(mid - half_row, mid + half_row, mid, v.x, v.x + v.w);
        return {mid + (k - (n - 1) / 2.0) * kOfferSpacing * rs, y + (is_case ? kRowStep : 0), rs};
    }
    // Written as a move from the unscaled centre, so a scale of 1 leaves it to the last bit.
    const double x = first + kOfferSpacing * i;
    return {x + (x - mid) * (s - 1), y, s};
}

void shop_step(RoomState& c) {
    engine::Game& game = c.game();
    Globals& g = Session::of(game).globals();
    const engine::View& v = game.view();
    const engine::Input& in = game.input();
    turn_coin(c);
    for (int i = 0; i < kShopSlots; ++i) {
        ShopSlot& s = g.shopslot[static_cast<std::size_t>(i)];
        const OfferPlace at = offer_place(v, i);
        if (tapped_at(in, at.x, at.y, at.scale)) try_purchase(c, g, s);
    }
    if (c.caseopening != 0) case_opening_step(c);
}

void draw_shop(const RoomState& c) {
    engine::Game& game = c.game();
    const Globals& g = Session::of(game).globals();
    engine::Canvas& canvas = game.canvas();
    const engine::Atlas& atlas = game.atlas();
    const engine::View& v = game.view();
    const engine::Font* f = atlas.font("scorefont_small");

    canvas.sprite(atlas.sprite("s_gui_coin"), c.coined, v.across(0.1), v.down(0.9));
    canvas.text(f, v.across(0.15), v.down(0.9), "x", kWhite);
    canvas.text(f, v.across(0.2), v.down(0.9), number_text(g.cash), kWhite);
    canvas.sprite(atlas.sprite("s_shopkeeper_idle"), 0, v.across(0.8), kShopkeeperY);

    for (int i = 0; i < kShopSlots; ++i) {
        const ShopSlot& s = g.shopslot[static_cast<std::size_t>(i)];
        if (c.caseopening != 0) continue;
        const OfferPlace at = offer_place(v, i);
        const double x = at.x, y = at.y, size = 2 * at.scale;
        canvas.sprite(atlas.sprite("itemslot"), 0, x, y, size, size);
        if (!on_sale(s.id) || !f) continue;
        canvas.sprite(atlas.sprite(s.kind == kCaseKind ? "s_case_icons" : "s_hat_icons"), s.id, x, y, size, size);
        // The price with a drop shadow.
        const std::string price = number_text(s.price);
        const double dx = f->width("$:");
        const double left = x - 32 * at.scale, top = y - kOfferHalf * at.scale - kPriceAbove;
        canvas.text(f, left, top, "$:", kBlack);
        canvas.text(f, left + dx, top, price, kBlack);
        canvas.text(f, left, top - 2, "$:", kWhite);
        canvas.text(f, left + dx, top - 2, price, kWhite);
    }
    if (c.caseopening != 0) draw_case_opening(c);
}
