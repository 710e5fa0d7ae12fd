#include "control/boot.h"

#include "boot/session.h"
#include "control/control.h"
#include "save/save_file.h"
#include "screens/oloadAds.h"
#include "shop/shop_offers.h"

namespace {
// The digit sheet is sprite 64; its frames are these glyphs, drawn 8 pixels apart.
constexpr int kDigitSprite = 64;
constexpr const char* kDigitGlyphs = "0123456789";
constexpr int kDigitSpacing = 8;

void build_digit_font(engine::Game& game, Globals& g) {
    if (const engine::Sprite* digits = game.atlas().sprite(kDigitSprite))
        g.Font = &game.fonts().add_font(engine::Font::from_sprite("Font", *digits, kDigitGlyphs, kDigitSpacing));
}
}  // namespace

void boot_sequence(engine::Game& game) {
    Session& session = Session::of(game);
    Globals& g = session.globals();
    game.create<oloadAds>(0, 0);
    g.audio = 1;
    g.music = 1;
    g.songon = 0;
    g.name.clear();
    build_digit_font(game, g);
    g.experiencescale = 1;
    g.noseguy = 0;
    game.create<control>(0, 0);
    save_read(session);
    // A change to what the player owns writes what a room start writes.
    session.set_progress_writer([&session] { save_write_progress(session, true); });
    fill_shop(session);
    game.goto_room(session.first_room());
}
