#pragma once

#include "hat_kit.hpp"

// Every hat's drawing, in head space (see hat_kit.hpp). Hats the game draws instead of the bare
// head's ears cover the top of the head where the ears stood; the rest are worn over the ears.
namespace artgen::hats {

// hats_caps.cpp: the caps, each with a brim.
void red_cap(const Kit& k);
void blue_cap(const Kit& k);
void green_cap(const Kit& k);
void yellow_cap(const Kit& k);
void blank_cap(const Kit& k);
void dark_cap(const Kit& k);
void sunglasses_cap(const Kit& k);
void sport_fan_cap(const Kit& k);
void bunny_cap(const Kit& k);
void duck_cap(const Kit& k);
void coppo(const Kit& k);
void propeller_cap(const Kit& k);

// hats_knits.cpp: the soft things pulled over the head.
void biba(const Kit& k);
void winter_biba(const Kit& k);
void bling_biba(const Kit& k);
void sock_cap(const Kit& k);
void ushanka(const Kit& k);
void winter_hood(const Kit& k);
void head_scarf(const Kit& k);
void skull_scarf(const Kit& k);

// hats_headgear.cpp: hats with a shape of their own.
void top_hat(const Kit& k);
void bucket_hat(const Kit& k);
void farm_hat(const Kit& k);
void newspaper_hat(const Kit& k);
void party_hat(const Kit& k);
void paper_crown(const Kit& k);
void quillmar_hat(const Kit& k);
void miner_helmet(const Kit& k);
void football_helmet(const Kit& k);
void mystery_hood(const Kit& k);
void retro_hat(const Kit& k);
void glitch_hat(const Kit& k);
void paper_bag(const Kit& k);

// hats_creatures.cpp: things alive (or nearly) on the cat's head.
void hat_dog(const Kit& k);
void crocohelm(const Kit& k);
void fish_face(const Kit& k);
void bunny_hat(const Kit& k);
void piggie(const Kit& k);
void black_cat(const Kit& k);
void bunny_ears(const Kit& k);
void bull_horns(const Kit& k);
void turd_thing(const Kit& k);

// hats_faces.cpp: worn over the ears, on the face or on top of the head.
void hair_stache(const Kit& k);
void uncool_glasses(const Kit& k);
void impressed_face(const Kit& k);
void pinehattle(const Kit& k);
void cool_shades(const Kit& k);
void curly_hair(const Kit& k);
void face_scarf(const Kit& k);
void bowtie(const Kit& k);
void nerd_goggles(const Kit& k);
void swim_goggles(const Kit& k);
void toilet_paper(const Kit& k);
void skull_mask(const Kit& k);
void sad_mask(const Kit& k);
void cloud(const Kit& k);
void band_aid(const Kit& k);

}  // namespace artgen::hats
