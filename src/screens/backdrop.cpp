/*
 * Paints the scenery behind the rooms in two independent parts. The background object keeps its
 * own scroll total, moved each update by the controller's speed, and derives the far layers'
 * offsets from it. The ground, menu pattern and shop floor are drawn by a free function from the
 * controller's separate counter. Both pick what to draw by the room's name.
 */
#include "screens/backdrop.h"

#include <array>
#include <string_view>

#include "boot/room_names.h"
#include "boot/room_state.h"
#include "engine/json.h"

namespace {
constexpr std::array<std::string_view, 4> kOutdoorRooms{kRunRoom, kTitleRoom, kHighscoreRoom, kWorldRoom};
constexpr std::array<std::string_view, 4> kMenuRooms{kShopRoom, kHubRoom, kWardrobeRoom, kOptionsRoom};

bool in(std::string_view room, auto const& rooms) {
    for (std::string_view r : rooms)
        if (r == room) return true;
    return false;
}

// Each layer: background, share of `gameworld` it scrolls by, and its height above the room's
// bottom on an ordinary device (a large screen's view sits 100 px higher, and so does this).
struct Layer {
    int background;
    double scroll;
    double rise;
};
// Painted in this order, so the fastest layer, background 0, goes on last, over the slower ones.
constexpr std::array<Layer, 4> kLayers{{{10, 0.45, 300}, {11, 0.55, 300}, {12, 0.75, 300}, {0, 0.9, 500}}};

constexpr int kGround = 1, kMenuPattern = 14, kShopFloor = 2;
constexpr double kStripTop = 436;
constexpr double kMenuDrift = 12;
}  // namespace

void background_object::on_create() {
    // Farther than anything else in the room.
    depth = 1000;
}

void background_object::on_update() {
    // At a gamespeed of 8 the total drops by 2 an update: the 0.9 layer then shifts by 1.8 and the
    // 0.45 layer by 0.9. Without a controller the scenery stands still.
    if (const RoomState* c = controller()) gameworld -= c->gamespeed / 4;
}

void background_object::on_draw() {
    if (!in(room_name(), kOutdoorRooms)) return;
    const double vy = game().view().y;
    const double rh = game().room().height;
    const bool large = game().display().large;
    for (const Layer& l : kLayers) {
        const double rise = large ? l.rise - 100 : l.rise;
        game().canvas().background(game().atlas().background(l.background), l.scroll * gameworld,
                                   0.9 * (vy - rh - rise));
    }
}

void background_object::write_fields(engine::Json& j) const { j.field("gameworld", gameworld); }

void draw_room_backdrop(const RoomState& c) {
    engine::Game& game = c.game();
    const std::string& room = game.room().name;
    engine::Canvas& canvas = game.canvas();
    const engine::Atlas& atlas = game.atlas();
    if (in(room, kMenuRooms))
        canvas.background(atlas.background(kMenuPattern), c.gameworldspeedgrass / kMenuDrift,
                          c.gameworldspeedgrass / kMenuDrift);
    if (in(room, kOutdoorRooms)) canvas.background(atlas.background(kGround), c.gameworldspeedgrass, kStripTop);
    // The shop is also a menu room, so its floor has to come after the pattern to lie over it. The
    // fixed 0 keeps it from scrolling.
    if (room == kShopRoom) canvas.background(atlas.background(kShopFloor), 0, kStripTop);
}
