/*
 * Maps a sprite's name to the function that draws it and the number of frames that function was
 * made for. The renderer looks up the name, checks the count against its own sprite table, then
 * calls the drawer once per frame, counting from 0. Fixed rows are searched first and the hat
 * overlays after them. Sprites marked as masks are recorded without a drawing, so they never reach
 * the lookup.
 */
#include "sprite_drawers.hpp"

#include "boards.hpp"
#include "boom.hpp"
#include "buff.hpp"
#include "buttons.hpp"
#include "cactus_cat.hpp"
#include "cat.hpp"
#include "cheater.hpp"
#include "dust.hpp"
#include "fat_cat.hpp"
#include "flyctus.hpp"
#include "ghost.hpp"
#include "gui_coin.hpp"
#include "hats.hpp"
#include "hazards.hpp"
#include "karba.hpp"
#include "logo.hpp"
#include "nose_guy.hpp"
#include "owl_cat.hpp"
#include "pickups.hpp"
#include "rank_badges.hpp"
#include "round_buttons.hpp"
#include "rubble.hpp"
#include "shopkeeper.hpp"
#include "stones.hpp"
#include "ui.hpp"
#include "wardrobe.hpp"

namespace artgen {

namespace {

// The frame count is a contract with the drawer as well as with sprites.txt: draw_rubble, for one,
// indexes an array of five chips by frame with no range check, so its row must not say more than
// 5. Change a count together with its drawer and the table, or rendering stops with an error. The
// carved stones are one template instantiated per number, since a drawer is a plain function
// pointer and can carry no extra argument.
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
    {"seste", 9, draw_stone},
    {"seste1", 1, draw_carved_stone<1>},
    {"seste2", 1, draw_carved_stone<2>},
    {"seste3", 1, draw_carved_stone<3>},
    {"seste4", 1, draw_carved_stone<4>},
    {"seste5", 1, draw_carved_stone<5>},
    {"seste6", 1, draw_carved_stone<6>},
    {"seste7", 1, draw_carved_stone<7>},
    {"seste8", 1, draw_carved_stone<8>},
    {"sspikes", 1, draw_spikes},
    {"scacti1", 9, draw_spiny_saguaro},
    {"scacti2", 3, draw_barrel_cactus},
    {"s_pickups", 5, draw_pickup},
    {"senemy01_body", 1, draw_nose_guy},
    {"senemy02_body", 4, draw_flying_nose_guy},
    {"senemy01_sand", 1, draw_burrow_mound},
    {"s_flyctus", 1, draw_flyctus_hanging},
    {"s_flyctus_fall", 1, draw_flyctus_falling},
    {"s_flyctus_stand", 1, draw_flyctus_standing},
    {"s_balloon", 1, draw_lost_balloon},
    {"s_cheater", 4, draw_cheater_rest},
    {"s_cheater_punch", 6, draw_cheater_punch},
    {"s_cheater_laugh", 4, draw_cheater_laugh},
    {"s_cheater_rage", 2, draw_cheater_rage},
    {"s_cheater_realize", 2, draw_cheater_realize},
    {"s_ghost", 4, draw_ghost},
    {"s_digits", 10, draw_digit},
    {"solid_32", 1, draw_solid_block},
    {"s_button_new", 2, draw_button_body},
    {"s_button_texts", 11, draw_button_label},
    {"s_options", 1, draw_options_button},
    {"s_twitter", 1, draw_social_button},
    {"s_exitbtn", 1, draw_exit_button},
    {"s_music_onoff", 2, draw_music_switch},
    {"s_sound_onoff", 2, draw_sound_switch},
    {"s_world_onoff", 2, draw_world_switch},
    {"s_sell_btn", 2, draw_sell_body},
    {"s_sell_font", 1, draw_sell_label},
    {"gameover_screen", 1, draw_results_board},
    {"s_gui_coin", 6, draw_gui_coin},
    {"s_ranks", 33, draw_rank_badge},
    {"s_hatmenu_background_01", 1, draw_hub_panel},
    {"s_logo", 1, draw_logo},
    {"s_hat_icons", 58, draw_hat_icon},
    {"s_case_icons", 4, draw_case_icon},
    {"itemslot", 2, draw_item_slot},
    {"s_shopkeeper_idle", 1, draw_shopkeeper},
    {"s_hatmenu_background_names", 1, draw_name_plate},
    {"s_hatmenu_background_info", 1, draw_info_plate},
};

}  // namespace

// A linear scan with exact, case-sensitive matching; the first hit wins, so a duplicate name
// further down would never be drawn.
const SpriteArt* find_sprite_art(std::string_view name) {
    for (const SpriteArt& s : kSprites)
        if (s.name == name) return &s;
    // Reached only when no fixed row matches, so a fixed row hides an overlay of the same name.
    for (const SpriteArt& s : hat_overlays())
        if (s.name == name) return &s;
    // The renderer turns this into an error that names the sprite.
    return nullptr;
}

}  // namespace artgen
