#include "engine/touch_phase.h"

#include <algorithm>

#include "engine/game.h"

namespace engine {

namespace {
// From this many instances in a kind's list (removed ones included), a sorted sweep finds
// partners faster than looking at each one.
constexpr std::size_t kSweepFrom = 48;
// Room for the busiest kind, made when the kind first comes by so that play never grows it.
constexpr std::size_t kSweptAhead = 256;
}  // namespace

TouchPhase::TouchPhase() {
    kinds_.reserve(64);
    candidates_.reserve(kSweptAhead);
}

void TouchPhase::learn(const Instance& inst) {
    const auto k = static_cast<std::size_t>(inst.kind_);
    if (kinds_.size() <= k) kinds_.resize(k + 1);
    KindState& s = kinds_[k];
    if (s.known) return;
    s.known = true;
    s.touches = inst.touch_kinds();
    s.listed.reserve(kSweepFrom);
    s.swept.reserve(kSweptAhead);
}

// A kind with few instances, most often the runner that every pickup and gate looks for.
inline void TouchPhase::touch_few(Game& game, Instance& a, KindId kind) {
    const KindState& s = kinds_[static_cast<std::size_t>(kind)];
    const Box ab = a.box();
    for (const Row& r : s.listed) {
        if (r.inst != &a && ab.overlaps(r.box)) {
            touched_few(game, a, kind, r);
            return;
        }
    }
}

// The handler may change anything, this kind's list included: the rest is asked afresh.
void TouchPhase::touched_few(Game& game, Instance& a, KindId kind, Row r) {
    const std::size_t end = game.of_kind(kind).size();
    call(a, *r.inst);
    finish_live(game, a, kind, r.index + 1, end);
}

void TouchPhase::run(Game& game) {
    ++phase_;
    ++count_;  // what was kept in the last frame is stale
    const std::vector<Instance*>& all = game.instances();
    const std::size_t n = all.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance& a = *all[k];
        if (!a.alive_ || !a.sprite) continue;
        const std::span<const KindId> touches = kinds_[static_cast<std::size_t>(a.kind_)].touches;
        for (const KindId kind : touches) {
            if (static_cast<std::size_t>(kind) >= kinds_.size()) continue;  // never seen: none to touch
            if (kinds_[static_cast<std::size_t>(kind)].listed_count != count_) list(game, kind);
            const std::size_t listed = kinds_[static_cast<std::size_t>(kind)].listed_size;
            // The sweep is taken the first time any A reaches the kind, even an A already removed:
            // the moment it is taken decides what it holds.
            if (listed >= kSweepFrom)
                touch_many(game, a, kind);
            else if (listed > 0 && a.alive_)
                touch_few(game, a, kind);
        }
    }
}

void TouchPhase::list(Game& game, KindId kind) {
    KindState& s = kinds_[static_cast<std::size_t>(kind)];
    const std::vector<Instance*>& list = game.of_kind(kind);
    s.listed_count = count_;
    s.listed_size = list.size();
    s.listed.clear();
    if (s.listed_size >= kSweepFrom) return;  // the sweep's business
    for (std::size_t j = 0; j < list.size(); ++j) {
        Instance* b = list[j];
        if (b->alive_ && b->sprite) s.listed.push_back({b->box(), b, j});
    }
}

void TouchPhase::touch_many(Game& game, Instance& a, KindId kind) {
    KindState& s = kinds_[static_cast<std::size_t>(kind)];
    if (s.swept_phase != phase_) {
        s.swept_phase = phase_;
        s.swept_count = count_;
        s.swept.clear();
        s.widest = 0;
        const std::vector<Instance*>& list = game.of_kind(kind);
        for (std::size_t j = 0; j < list.size(); ++j) {
            Instance* i = list[j];
            if (!i->alive_ || !i->sprite) continue;
            const Box b = i->box();
            s.swept.push_back({b, i, j});
            s.widest = std::max(s.widest, b.right - b.left);
        }
        std::sort(s.swept.begin(), s.swept.end(), [](const Row& x, const Row& y) {
            return x.box.left != y.box.left ? x.box.left < y.box.left : x.inst->id_ < y.inst->id_;
        });
    }
    // Those whose left edge lies within reach of A's box, then in creation order.
    const Box ab = a.box();
    candidates_.clear();
    auto it = std::lower_bound(s.swept.begin(), s.swept.end(), ab.left - s.widest,
                               [](const Row& e, double v) { return e.box.left < v; });
    for (; it != s.swept.end() && it->box.left < ab.right; ++it) {
        // Most rows within reach miss A: one test of all three sides is one branch to foresee.
        const int hit = int{it->box.right > ab.left} & int{it->box.top < ab.bottom} & int{ab.top < it->box.bottom};
        if (hit) candidates_.push_back(it->inst);
    }
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Instance* x, const Instance* y) { return x->id_ < y->id_; });
    const std::uint64_t taken = s.swept_count;
    for (Instance* b : candidates_) {
        if (!a.alive_) break;
        if (b == &a) continue;
        // With no handler run since the sweep was taken, its boxes are the live ones.
        if (count_ == taken) {
            call(a, *b);
            continue;
        }
        if (!b->alive_ || !b->sprite) continue;
        if (a.box().overlaps(b->box())) call(a, *b);
    }
}

void TouchPhase::finish_live(Game& game, Instance& a, KindId kind, std::size_t from, std::size_t end) {
    for (std::size_t j = from; j < end && a.alive_; ++j) {
        Instance* b = game.of_kind(kind)[j];
        if (b == &a || !b->alive_ || !b->sprite) continue;
        if (a.box().overlaps(b->box())) call(a, *b);
    }
}

}  // namespace engine
