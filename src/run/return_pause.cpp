#include "run/return_pause.h"

#include "boot/colours.h"
#include "boot/room_names.h"
#include "boot/room_state.h"
#include "engine/canvas.h"
#include "engine/dialogs.h"
#include "engine/font.h"
#include "world/player.h"

namespace {
// In front of everything the run draws, the buttons too.
constexpr double kOverDepth = -10000;
constexpr double kShade = 0.45;  // how far the run darkens behind the words
constexpr const char* kWords = "Tap to go on";
}  // namespace

void return_pause::on_create() { depth = kOverDepth; }

void return_pause::on_update() { destroy(); }

void return_pause::on_draw() {
    engine::Canvas& canvas = game().canvas();
    if (!game().held()) return;
    const engine::View& v = game().view();
    canvas.rect(v.x, v.y, v.x + v.w, v.y + v.h, kBlack, kShade);
    // The run's own lettering, as its "Tap to jump!" has it, outlined to stand on the shade.
    const engine::Font* f = game().atlas().font(game().display().large ? "scorefont" : "scorefont_mobile");
    if (f) canvas.text_outlined(f, v.across(0.5) - f->width(kWords) / 2, v.down(0.45), kWords, kWhite, kOutline);
}

void wait_on_return(RoomState& c) {
    engine::Game& game = c.game();
    if (!game.input().returned() || game.room().name != kRunRoom || c.isgamesactiavated != 1) return;
    const player* runner = game.first<player>();
    if (!runner || runner->dead != 0 || game.dialogs().waiting() || game.exists<return_pause>()) return;
    game.hold_until_touch();
    game.create<return_pause>(0, 0);
}
