/*
 * Fills the cat's colour set from named palette entries; the suit starts as the ginger coat and
 * overwrites the body, belly, paw and ear colours.
 */
#include "cat_coat.hpp"

namespace artgen {

CatCoat CatCoat::ginger(const Palette& p) {
    // The list is positional and must follow the field order of CatCoat; a swapped pair still
    // compiles.
    return {p["fur"],       p["fur_shade"], p["fur_stripe"],  p["fur"],    p["fur_shade"], p["fur_stripe"],
            p["cream"],     p["cream"],     p["cream_shade"], p["cream"],  p["nose"],      p["fur"],
            p["ear_inner"], p["eye"],       p["blush"],       p["outline"]};
}

CatCoat CatCoat::cactus_suit(const Palette& p) {
    CatCoat coat = ginger(p);
    coat.body = p["cactus"];
    coat.body_shade = p["cactus_shade"];
    coat.body_stripe = p["cactus_shade"];
    coat.belly = p["cactus_light"];
    coat.paw = p["cactus_light"];
    coat.paw_shade = p["cactus_shade"];
    coat.ear = p["cactus"];
    coat.ear_inner = p["cactus_light"];
    return coat;
}

}  // namespace artgen
