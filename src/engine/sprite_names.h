#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace engine {

// Sprites by name. World objects look their sprites up by name in every frame, so the names sit
// in an open-addressed table found by the name's hash, one string comparison a lookup.
class SpriteNames {
public:
    // Adds a sprite under its name, which must not be taken yet. The sprite must stay put.
    void add(const Sprite* sprite);
    const Sprite* find(std::string_view name) const;

private:
    std::vector<const Sprite*> slots_;  // a power of two of them, at most half taken
    std::size_t count_ = 0;
    static std::uint64_t hash(std::string_view name);
    void place(const Sprite* sprite);
};

}  // namespace engine
