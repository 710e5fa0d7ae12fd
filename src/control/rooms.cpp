#include "control/rooms.h"

#include "boot/room_names.h"
#include "boot/session.h"
#include "control/boot.h"
#include "control/control.h"
#include "engine/game.h"
#include "screens/backdrop.h"
#include "world/player.h"
#include "world/solid_32.h"

namespace {
void outdoor(engine::Game& g) {
    g.create<control>(0, 0);
    g.create<background_object>(0, 0);
}

void indoor(engine::Game& g) { g.create<control>(0, 0); }

void run_room(engine::Game& g) {
    Session& s = Session::of(g);
    // A world run is played from a seed the world server issued, with what the rules read at
    // its start: the worn hat and its layering (and the display, which the world table takes).
    const Globals& worn = s.globals();
    if (const auto world_seed =
            s.world().begin_run(static_cast<int>(worn.equippeditem), static_cast<int>(worn.activehat)))
        s.seed_next_run(*world_seed);
    // Before anything of the room draws from the random source, as the world server's replay
    // starts there too.
    if (const auto seed = s.take_run_seed()) g.random().reseed(*seed);
    outdoor(g);
    g.create<solid_32>(0, kGroundTop)->scale_x = kRoomWidth / 32.0;
    g.create<player>(player::kStartX, player::kStartY);
}

struct RoomRow {
    const char* name;
    void (*layout)(engine::Game&);
};
// The room order: boot, then the title, whose tap leads to the room after it.
constexpr RoomRow kRooms[] = {
    {kBootRoom, boot_sequence}, {kTitleRoom, outdoor},  {kRunRoom, run_room},
    {kHighscoreRoom, outdoor},  {kHubRoom, indoor},     {kWardrobeRoom, indoor},
    {kShopRoom, indoor},        {kOptionsRoom, indoor}, {kWorldRoom, outdoor},
};
}  // namespace

void add_rooms(engine::Game& game) {
    for (const RoomRow& r : kRooms) game.add_room({r.name, kRoomWidth, kRoomHeight, r.layout});
}
