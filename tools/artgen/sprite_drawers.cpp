#include "sprite_drawers.hpp"

#include "boom.hpp"
#include "buff.hpp"
#include "cactus_cat.hpp"
#include "cat.hpp"
#include "dust.hpp"
#include "fat_cat.hpp"
#include "karba.hpp"
#include "owl_cat.hpp"
#include "rubble.hpp"
#include "ui.hpp"

namespace artgen {

namespace {

constexpr SpriteArt kSprites[] = {
    {"s_player_idle", 1, draw_player_idle},
    {"s_player_walk", 6, draw_player_walk},
    {"s_player_jump", 1, draw_player_jump},
    {"s_player_nohat", 6, draw_player_ears},
    {"s_playercactus_idle", 1, draw_cactus_idle},
    {"s_playercactus_walk", 6, draw_cactus_walk},
    {"s_playercactus_jump", 1, draw_cactus_jump},
    {"s_playerowl_idle", 1, draw_owl_idle},
    {"s_playerowl_walk", 6, draw_owl_walk},
    {"s_playerowl_jump", 4, draw_owl_jump},
    {"s_playerfat_idle", 1, draw_fat_idle},
    {"s_playerfat_walk", 6, draw_fat_walk},
    {"s_playerfat_jump", 1, draw_fat_jump},
    {"s_buff", 8, draw_buff},
    {"s_dust", 2, draw_dust},
    {"s_pieces", 5, draw_rubble},
    {"s_boom", 4, draw_boom},
    {"s_karba_01", 4, draw_karba_plain},
    {"s_karba_02", 4, draw_karba_green},
    {"s_karba_03", 4, draw_karba_capped},
    {"s_karba_04", 4, draw_karba_caped},
    {"s_karba_05", 4, draw_karba_crowned},
    {"s_digits", 10, draw_digit},
    {"solid_32", 1, draw_solid_block},
};

}  // namespace

const SpriteArt* find_sprite_art(std::string_view name) {
    for (const SpriteArt& s : kSprites)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace artgen
