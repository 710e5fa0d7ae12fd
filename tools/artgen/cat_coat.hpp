#pragma once

#include "colour.hpp"
#include "palette.hpp"

namespace artgen {

// The colours one cat drawing is made of; the cactus suit swaps the body colours.
struct CatCoat {
    Colour fur;  // head and face
    Colour fur_shade;
    Colour stripe;
    Colour body;        // torso, legs, tail
    Colour body_shade;  // far legs
    Colour body_stripe;
    Colour belly;
    Colour paw;
    Colour paw_shade;
    Colour cream;  // muzzle
    Colour nose;
    Colour ear;
    Colour ear_inner;
    Colour eye;
    Colour blush;
    Colour line;

    static CatCoat ginger(const Palette& p);
    static CatCoat cactus_suit(const Palette& p);
};

}  // namespace artgen
