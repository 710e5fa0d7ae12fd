#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "box.hpp"

namespace artgen {

// One row of sprites.txt: the geometry the engine relies on for a sprite.
struct SpriteEntry {
    std::string name;
    int number = -1;
    int frames = 1;
    int fw = 0;
    int fh = 0;
    int ox = 0;
    int oy = 0;
    std::optional<Box> box;  // empty: the collision box is each frame's ink box...
    int ink_inset = 0;       // ...shrunk by this much on every side
    bool mask = false;       // a collision area with no image
    // Image pixels per sprite pixel: the sizes, origin and box above stay in sprite pixels, and
    // screen art that the game scales up is drawn this much finer so it stays sharp.
    int density = 1;

    static std::vector<SpriteEntry> parse(std::istream& in, const std::string& name);
    static std::vector<SpriteEntry> load(const std::filesystem::path& file);
};

}  // namespace artgen
