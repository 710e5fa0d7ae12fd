#include "engine/instance.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#include "engine/game.h"

namespace engine {

namespace {
// Kinds are numbered as they are first used, which on the world server is on several replays'
// threads at once: a number, once given, names its kind for good, and is read without a lock.
constexpr std::size_t kMostKinds = 256;
std::mutex kinds_lock;
const char* kind_names[kMostKinds] = {};
std::atomic<std::size_t> kind_count{0};

// Free lists of instance-sized blocks, one per 32-byte size class. Each thread has its own, as a
// game lives on one thread and several games may run at once; the slabs are also listed in one
// place, so that blocks a finished thread left are still known and never counted as lost.
constexpr std::size_t kClass = 32, kClasses = 64;
struct FreeBlock {
    FreeBlock* next;
};
thread_local FreeBlock* free_lists[kClasses] = {};
std::mutex slabs_lock;
std::vector<void*>& all_slabs() {
    // Never destroyed: the slabs stay known up to the process's very end.
    static auto* slabs = new std::vector<void*>;
    return *slabs;
}
}  // namespace

KindId register_kind(const char* name) {
    const std::lock_guard<std::mutex> hold(kinds_lock);
    const std::size_t n = kind_count.load(std::memory_order_relaxed);
    if (n >= kMostKinds) std::abort();  // a game of more kinds than this needs a larger table
    kind_names[n] = name;
    kind_count.store(n + 1, std::memory_order_release);
    return static_cast<KindId>(n);
}

const char* kind_name_of(KindId kind) {
    const std::size_t n = kind_count.load(std::memory_order_acquire);
    return kind >= 0 && static_cast<std::size_t>(kind) < n ? kind_names[static_cast<std::size_t>(kind)] : "?";
}

// An empty free list is refilled a slab at a time, so a kind that first appears late in a run
// costs one allocation for many instances.
constexpr std::size_t kSlab = 32;

void* Instance::operator new(std::size_t size) {
    const std::size_t c = (size + kClass - 1) / kClass;
    if (c >= kClasses) return ::operator new(size);
    if (!free_lists[c]) {
        auto* slab = static_cast<char*>(::operator new(c* kClass* kSlab));
        {
            const std::lock_guard<std::mutex> hold(slabs_lock);
            all_slabs().push_back(slab);
        }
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
