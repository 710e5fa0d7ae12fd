#pragma once

#include "font_library.hpp"
#include "palette.hpp"

namespace artgen {

// What every drawing may use: the colours and the DejaVu faces.
struct ArtContext {
    const Palette& palette;
    FontLibrary& fonts;
};

}  // namespace artgen
