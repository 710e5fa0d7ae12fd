/*
 * Finds sprites by name through linear probing in a table whose power-of-two size lets a mask pick
 * the slot. add() grows the table before it would pass half full, so find() always meets an empty
 * slot and stops.
 */
#include "engine/sprite_names.h"

namespace engine {

std::uint64_t SpriteNames::hash(std::string_view name) {
    // FNV-1a: short names, and no need for more.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

const Sprite* SpriteNames::find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
        const Sprite* s = slots_[i];
        if (!s || s->name == name) return s;
    }
}

void SpriteNames::add(const Sprite* sprite) {
    // With 64 slots the 33rd sprite gives 66 > 64, and the table doubles to 128.
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<const Sprite*> old(slots_.empty() ? 64 : 2 * slots_.size(), nullptr);
        old.swap(slots_);
        for (const Sprite* s : old)
            if (s) place(s);
    }
    place(sprite);
    ++count_;
}

void SpriteNames::place(const Sprite* sprite) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(sprite->name) & mask;
    while (slots_[i]) i = (i + 1) & mask;
    slots_[i] = sprite;
}

}  // namespace engine
