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

// An empty free list is refilled a slab at a time, so a kind that first appears late in a run
// costs one allocation for many instances.
constexpr std::size_t kSlab = 32;

void* Instance::operator new(std::size_t size) {
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c >= kClasses) return ::operator new(size);
    if (!free_lists[c]) {
        auto* slab = static_cast<char*>(::operator new(c* kClass* kSlab));
        for (std::size_t k = 0; k < kSlab; ++k) {
            auto* b = reinterpret_cast<FreeBlock*>(slab + k * c * kClass);
            b->next = free_lists[c];
            free_lists[c] = b;
        }
    }
    FreeBlock* b = free_lists[c];
    free_lists[c] = b->next;
    return b;
}

void Instance::operator delete(void* p, std::size_t size) {
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    // Slabs are never given back: the pool stays at the size of the busiest moment.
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
    update_next_due();
}

void Instance::update_next_due() {
    next_due_ = -1;
    for (const std::int64_t d : due_)
        if (d >= 0 && (next_due_ < 0 || d < next_due_)) next_due_ = d;
}

Box Instance::box_at(double at_x, double at_y) const {
    if (!sprite) return {at_x, at_y, at_x, at_y};
    return sprite->box(frame, at_x, at_y, scale_x, scale_y, angle);
}

void Instance::refresh_extent() const {
    extent_ = {sprite, frame, scale_x, scale_y, angle, sprite->extent(frame, scale_x, scale_y, angle)};
}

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
    if (sprite) game_->canvas().sprite(sprite, frame, x, y, scale_x, scale_y, angle, kWhite, alpha);
}

}  // namespace engine
