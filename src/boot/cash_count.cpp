#include "boot/cash_count.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "boot/colours.h"
#include "boot/number_text.h"
#include "boot/room_state.h"

namespace {
constexpr int kCoinFrames = 5;
// Below this many coins left the count slows down, the last coin taking nine and a half frames.
constexpr double kSlowCoins = 18;
}  // namespace

int frames_for(double count) { return std::max(1, static_cast<int>(std::ceil(count))); }

void turn_coin(RoomState& c) {
    if (c.timer_idle(RoomState::kCoin)) c.arm(RoomState::kCoin, kCoinFrames);
}

void arm_cash_count(RoomState& c) {
    if (c.timer_idle(RoomState::kMoney) && c.pointmoney > 0)
        c.arm(RoomState::kMoney, c.pointmoney < kSlowCoins ? frames_for(10 - c.pointmoney / 2) : 1);
}

double count_nudge(double fakecash) { return static_cast<double>(number_text(fakecash / 10).size()); }

void draw_cash_count(const RoomState& c, const CashCountPlaces& at) {
    engine::Game& game = c.game();
    engine::Canvas& canvas = game.canvas();
    const engine::Font* f = game.atlas().font("scorefont");
    const engine::View& v = game.view();
    const double y = v.down(at.down);
    canvas.sprite(game.atlas().sprite("s_gui_coin"), c.coined, v.across(at.coin), y);
    canvas.text(f, v.across(at.x), y, "x", kWhite);
    const std::string cash = number_text(c.fakecash);
    canvas.text(f, v.across(at.cash), y, cash, kWhite);
    if (c.pointmoney > 0) {
        // A long cash figure pushes the "+" and the coins left along, a space clear of it.
        const double cash_end = f ? v.across(at.cash) + f->width(cash) + f->width(" ") : 0;
        const double n = std::max(count_nudge(c.fakecash), cash_end - v.across(at.plus));
        canvas.text(f, v.across(at.plus) + n, y, "+", kWhite);
        canvas.text(f, v.across(at.left) + n, y, number_text(c.pointmoney), kWhite);
    }
}
