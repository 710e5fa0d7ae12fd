#pragma once

#include <cairo.h>

#include <string_view>

#include "art_context.hpp"

namespace artgen {

// Draws one frame in frame-local pixels (0,0 is the frame's top-left corner).
using SpriteDrawer = void (*)(cairo_t* cr, const ArtContext& art, int frame);

struct SpriteArt {
    std::string_view name;
    int frames;  // the animation the drawer was made for; sprites.txt must agree
    SpriteDrawer draw;
};

// nullptr when no drawing exists for the name.
const SpriteArt* find_sprite_art(std::string_view name);

}  // namespace artgen
