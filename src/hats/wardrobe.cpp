#include "hats/wardrobe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/cash_count.h"
#include "boot/colours.h"
#include "boot/fit.h"
#include "boot/number_text.h"
#include "boot/question.h"
#include "boot/room_state.h"
#include "boot/tap.h"
#include "hats/dressed_cat.h"
#include "hats/hat_catalogue.h"

namespace {
constexpr double kPreviewAt = 0.45, kPreviewScale = 1.5;
constexpr double kInfoWidth = 330, kInfoLineStep = 18;
constexpr double kInfoPlateWidth = 350, kInfoPadding = 10;
// The sell button's left edge, in view shares and room pixels from its centre: on a phone's view
// a 330 px description would run under it, so it wraps short of it there. Where the view is too
// narrow for it and the back button beside it, both shrink until they part by kGap, as the room's
// buttons do (they are its only ones).
constexpr double kSellButtonAt = 0.55, kSellButtonHalf = 70, kGap = 8;
constexpr double kBackButtonAt = 0.8, kBackButtonHalf = 90;
constexpr double kSlotHalf = 30;
constexpr double kNamePlateAt = 0.25, kNamePlateHalfHeight = 18, kMargin = 8;

double sell_button_left(const engine::View& v) {
    const double centres[] = {v.across(kSellButtonAt), v.across(kBackButtonAt)};
    const double halves[] = {kSellButtonHalf, kBackButtonHalf};
    return centres[0] - kSellButtonHalf * parting_scale(centres, halves, v.x, v.x + v.w, kGap);
}

bool worn(const Globals& g) { return g.activehat != 0; }

void put_on(RoomState& c, Globals& g, HatSlot& s, int r) {
    g.equippedhat = s.sprite;
    g.activehat = s.ears;
    g.equippeditem = s.itemid;
    c.rarityequip = s.rarity;
    c.hati = r;
    s.inuse = 1;
    c.slotchek = 1;
}

void take_off(Globals& g) {
    g.equippedhat = kNoHatSprite;
    g.activehat = 0;
    g.equippeditem = 0;
}

// On a view taller than wide where the grid beside the cat would run past the right edge, the
// grid stands across the top of the view instead, centred and scaled to fit above the name plate,
// and the cat's column moves to the view's middle.
bool stacked(const RoomState& c) {
    const engine::View& v = c.game().view();
    const double right = v.across(0.45) + 15 + c.slotWidth * (c.xslots - 1) + kSlotHalf;
    return v.h > v.w && right > v.x + v.w;
}

double column_x(const RoomState& c) {
    const engine::View& v = c.game().view();
    return stacked(c) ? v.across(0.5) : v.across(0.2);
}

void draw_info_panel(const RoomState& c, const HatSlot& s) {
    engine::Game& game = c.game();
    engine::Canvas& canvas = game.canvas();
    const engine::Atlas& atlas = game.atlas();
    const engine::Font* f = atlas.font("scorefont_small");
    if (!f) return;
    const engine::View& v = game.view();
    const int colour = rarity(c.rarityequip).colour;
    const double x = column_x(c);
    canvas.sprite(atlas.sprite("s_hatmenu_background_names"), 0, x, v.down(kNamePlateAt));
    // The rarity's colours run from white to deep blue: outlined, each reads on the plate and the
    // pattern alike.
    canvas.text_outlined(f, x - f->width(c.hat.itemname) / 2, v.down(0.23), c.hat.itemname, colour, kOutline);
    const std::string value = "Value: " + number_text(std::floor(s.price / 2));
    canvas.text_outlined(f, x - f->width(value) / 2, v.down(0.7), value, colour, kOutline);
    const double width = std::min(kInfoWidth, sell_button_left(v) - kGap - kInfoPadding - v.across(0.05));
    canvas.sprite(atlas.sprite("s_hatmenu_background_info"), 0, v.across(0.05), v.down(0.85),
                  (width + 2 * kInfoPadding) / kInfoPlateWidth, 1);
    canvas.text_wrapped(f, v.across(0.05), v.down(0.8), c.hat.iteminfo, width, kInfoLineStep, kBlack);
}

// The cash a sale brought in is counted up coin by coin, until a hat is put on again.
bool sale_counting(const RoomState& c, const Globals& g) { return c.sold > 0 && !worn(g); }
}  // namespace

SlotPlace slot_place(const RoomState& c, int r) {
    const engine::View& v = c.game().view();
    const int columns = static_cast<int>(c.xslots);
    const int column = r % columns, row = r / columns;
    if (stacked(c)) {
        const double w = c.slotWidth * (columns - 1) + 2 * kSlotHalf, h = c.slotHeight * (c.yslots - 1) + 2 * kSlotHalf;
        const double room_below = v.down(kNamePlateAt) - kNamePlateHalfHeight - kMargin - (v.y + kMargin);
        const double s = std::min({1.0, (v.w - 2 * kMargin) / w, room_below / h});
        const double left = v.across(0.5) - w * s / 2, top = v.y + kMargin;
        return {left + (kSlotHalf + c.slotWidth * column) * s, top + (kSlotHalf + c.slotHeight * row) * s, s};
    }
    const double x0 = v.across(0.45) + 15, y0 = v.down(0.3) + 15;
    // A grid that would run past the view's right edge is scaled about its top left corner until
    // it fits.
    const double left = x0 - kSlotHalf, top = y0 - kSlotHalf;
    const double s = fit_scale(left, x0 + c.slotWidth * (columns - 1) + kSlotHalf, left, v.x, v.x + v.w);
    // Written as a move from the unscaled centre, so a scale of 1 leaves it to the last bit.
    const double x = x0 + c.slotWidth * column, y = y0 + c.slotHeight * row;
    return {x + (x - left) * (s - 1), y + (y - top) * (s - 1), s};
}

void wardrobe_room_start(RoomState& c) {
    c.sold = 0;
    for (HatSlot& s : Session::of(c.game()).globals().hatslot) s.inuse = 0;
}

void normalise_marks(RoomState& c) {
    if (c.slotchek != 1) return;
    Globals& g = Session::of(c.game()).globals();
    for (int r = 0; r < kInventorySlots; ++r)
        g.hatslot[static_cast<std::size_t>(r)].inuse = worn(g) && r == c.hati ? 1 : 0;
    c.slotchek = 0;
}

void wardrobe_step(RoomState& c) {
    engine::Game& game = c.game();
    Globals& g = Session::of(game).globals();
    const engine::Input& in = game.input();
    hat_stats(g.equippeditem, c.hat);
    for (int r = 0; r < kInventorySlots; ++r) {
        HatSlot& s = g.hatslot[static_cast<std::size_t>(r)];
        const SlotPlace at = slot_place(c, r);
        if (!tapped_at(in, at.x, at.y, at.scale) || s.itemid == 0) continue;
        if (s.inuse == 0) {
            put_on(c, g, s, r);
        } else {
            take_off(g);
            s.inuse = 0;
        }
    }
    if (sale_counting(c, g)) {
        turn_coin(c);
        arm_cash_count(c);
    }
}

void draw_wardrobe(const RoomState& c) {
    engine::Game& game = c.game();
    const Globals& g = Session::of(game).globals();
    engine::Canvas& canvas = game.canvas();
    const engine::Atlas& atlas = game.atlas();
    const engine::View& v = game.view();

    canvas.sprite(atlas.sprite("s_hatmenu_background_01"), 0, column_x(c), v.down(0.5));
    // The preview stands between the hat's name above it and its value below: our cat at double
    // size would have its eyes under the name, so it is drawn at one and a half, a little lower.
    draw_dressed_cat(game, column_x(c), v.down(kPreviewAt), kPreviewScale, c.hat.itemsprite,
                     g.activehat);

    const engine::Sprite* frame = atlas.sprite("itemslot");
    const engine::Sprite* icons = atlas.sprite("s_hat_icons");
    for (int r = 0; r < kInventorySlots; ++r) {
        const HatSlot& s = g.hatslot[static_cast<std::size_t>(r)];
        const SlotPlace at = slot_place(c, r);
        if (worn(g) && s.inuse == 1) draw_info_panel(c, s);
        canvas.sprite(frame, s.inuse, at.x, at.y, at.scale, at.scale);
        if (s.itemid != 0) canvas.sprite(icons, s.itemid, at.x, at.y, at.scale, at.scale);
    }
    if (sale_counting(c, g)) draw_cash_count(c, {0.1, 0.16, 0.2, 0.3, 0.35, 0.9});
}

void answer_sell_question(RoomState& c, const engine::AsyncReply& reply) {
    if (reply.kind != engine::AsyncReply::Kind::question || reply.id != c.msg) return;
    if (c.triggerme != kSellQuestion || !reply.ok) return;
    Globals& g = Session::of(c.game()).globals();
    for (HatSlot& s : g.hatslot) {
        if (s.inuse != 1) continue;
        take_off(g);
        if (c.sold == 0) c.sold = 1;
        const double amount = std::floor(s.price / 2);
        c.fakecash = g.cash;
        c.pointmoney = amount;
        g.cash += amount;
        s = HatSlot{0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""};
        c.triggerme = 0;
        Session::of(c.game()).keep_progress();
    }
}
