#pragma once

#include <functional>

#include "hat_kit.hpp"

// Pieces several hats share.
namespace artgen::hats {

// The cat's head outline in head space, grown outward by `grow` pixels.
void head_path(const Kit& k, double grow = 0);
// Runs `draw` clipped to the inside of the head's outline: masks and bags that cover the face
// then end exactly where the head does and never hang over the air beside it.
void inside_head(const Kit& k, const std::function<void()>& draw);
// Adds the lower face below the eyes (snout, cheeks and chin) as a path, for `paint` to paint
// inside the head.
void lower_face(const Kit& k, const std::function<void()>& paint);

}  // namespace artgen::hats
