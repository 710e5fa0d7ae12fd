#include "engine/instance.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/game.h"

namespace engine {

namespace {
std::vector<const char*>& kind_names() {
    static std::vector<const char*> names;
    return names;
}

// Free lists of instance-sized blocks, one per 32-byte size class.
constexpr std::size_t kClass = 32, kClasses = 64;
struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* free_lists[kClasses] = {};
}  // namespace

KindId register_kind(const char* name) {
    kind_names().push_back(name);
    return static_cast<KindId>(kind_names().size()) - 1;
}

const char* kind_name_of(KindId kind) {
    const auto& names = kind_names();
    return kind >= 0 && static_cast<std::size_t>(kind) < names.size() ? names[static_cast<std::size_t>(kind)] : "?";
}

void* Instance::operator new(std::size_t size) {
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* b = free_lists[c]) {
        free_lists[c] = b->next;
        return b;
    }
    return ::operator new(c * kClass);
}

void Instance::operator delete(void* p, std::size_t size) {
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = free_lists[c];
    free_lists[c] = b;
}

int Instance::timer(int n) const {
    if (n < 0 || n >= kTimers || due_[static_cast<std::size_t>(n)] < 0) return -1;
    return static_cast<int>(due_[static_cast<std::size_t>(n)] - game_->frame());
}

void Instance::arm(int n, int frames) {
    if (n < 0 || n >= kTimers) return;
    // A timer armed with 0 or less never fires: it is simply idle.
    due_[static_cast<std::size_t>(n)] = frames > 0 ? game_->frame() + frames : -1;
}

Box Instance::box_at(double at_x, double at_y) const {
    if (!sprite) return {at_x, at_y, at_x, at_y};
    return sprite->box(frame, at_x, at_y, scale_x, scale_y, angle);
}

Box Instance::box() const { return box_at(x, y); }

bool Instance::would_touch(KindId kind, double at_x, double at_y) const {
    if (!sprite) return false;
    const Box me = box_at(at_x, at_y);
    for (const Instance* o : game_->of_kind(kind)) {
        if (o == this || !o->alive() || !o->sprite) continue;
        if (me.overlaps(o->box())) return true;
    }
    return false;
}

double Instance::distance_to(const Instance& other) const { return box().distance(other.box()); }

void Instance::destroy() { game_->destroy(this); }

void Instance::draw_self() {
    if (sprite) game_->canvas().sprite(sprite, frame, x, y, scale_x, scale_y, angle, 16777215, alpha);
}

}  // namespace engine
