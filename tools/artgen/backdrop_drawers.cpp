/*
 * Maps a background's name to the function that draws it, by a linear search of one constant
 * table. render_backdrop looks drawers up here and throws on nullptr, so a background needs a row
 * in this table as well as a drawing.
 */
#include "backdrop_drawers.hpp"

#include "dunes.hpp"
#include "ground.hpp"
#include "menu_pattern.hpp"
#include "mesas.hpp"
#include "near_scenery.hpp"
#include "shop_floor.hpp"
#include "sky.hpp"

namespace artgen {

namespace {

struct BackdropArt {
    std::string_view name;
    BackdropDrawer draw;
};
constexpr BackdropArt kBackdrops[] = {
    {"sky", draw_sky},
    {"mesas", draw_mesas},
    {"dunes", draw_dunes},
    {"near", draw_near_scenery},
    {"ground", draw_ground},
    {"shop_floor", draw_shop_floor},
    {"menu_pattern", draw_menu_pattern},
};

}  // namespace

BackdropDrawer find_backdrop_drawer(std::string_view name) {
    for (const BackdropArt& b : kBackdrops)
        if (b.name == name) return b.draw;
    return nullptr;
}

}  // namespace artgen
