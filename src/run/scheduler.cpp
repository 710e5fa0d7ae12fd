/*
 * Feeds the run with obstacles, pickups and enemies, one pattern step per timer firing. A firing
 * may choose a pattern, then either spawns its next step or starts the gap after the last one, and
 * arms the timer again with the delay that resulted. The place in the pattern lives in the room
 * state between firings: the pattern, the next step, the last step's index, the delay and the flag
 * that a new choice is due.
 */
#include "run/scheduler.h"

#include <array>
#include <vector>

#include "boot/room_state.h"
#include "run/patterns.h"
#include "world/block.h"
#include "world/ind_points.h"
#include "world/killall.h"
#include "world/noseenemy.h"
#include "world/ocheater.h"
#include "world/oflyctus.h"
#include "world/oghost.h"
#include "world/player.h"

namespace {
// Lies outside the real pattern numbers, so it cannot be mistaken for one; it is replaced by a
// drawn number before it is stored.
constexpr int kDesigned = 1000;  // in a choice list: any designed pattern, 0 to 25
constexpr int kShortGap = 70, kLongGap = 73;

// Ranges are open: (from, to).
struct ChoiceRow {
    // Unlike the percentages, these bounds are inclusive: 2, 3 covers both difficulties.
    int difficulty_from, difficulty_to;
    double from, to;
    std::vector<int> patterns;
};
const std::vector<ChoiceRow>& choice_table() {
    static const std::vector<int> simple{-1, -2, -3, -4}, enemies{20, 21, 22, 23};
    // clang-format off
    static const std::vector<ChoiceRow> rows{
        {0, 0, -1, 1e300, {-1, -3}},
        {1, 1, 0, 10, {-5}},
        {1, 1, 10, 90, simple},
        {1, 1, 90, 1e300, {-1, -2, -3, -4, kDesigned}},
        {2, 3, 0, 10, {kDesigned}},
        {2, 3, 10, 20, {kDesigned}},
        {2, 3, 20, 30, simple},
        {2, 3, 30, 40, simple},
        {2, 3, 40, 70, simple},
        {2, 3, 70, 1e300, enemies},
        {4, 4, 0, 10, simple},
        {4, 4, 10, 20, {kDesigned}},
        {4, 4, 20, 30, simple},
        {4, 4, 30, 40, enemies},
        {4, 4, 40, 70, {kDesigned}},
        {4, 4, 70, 1e300, {kDesigned}},
    };
    // clang-format on
    return rows;
}

// The random integer includes its upper bound, hence the size less one. The list must not be
// empty.
int draw(engine::Random& r, const std::vector<int>& values) {
    return values[static_cast<std::size_t>(r.integer(static_cast<int>(values.size()) - 1))];
}

// The enemy draw: decided at its step by the difficulty of that moment.
void spawn_enemy(engine::Game& g, const RoomState& c, double x, double y) {
    engine::Random& r = g.random();
    if (c.difficulty >= 3) {
        const int which = r.integer(2);
        Enemy* e = which == 0   ? static_cast<Enemy*>(g.create<ocheater>(x, y))
                   : which == 1 ? static_cast<Enemy*>(g.create<noseenemy>(x, y))
                                : static_cast<Enemy*>(g.create<oghost>(x, y));
        // Set only at difficulty 3 and above; the enemies of the lower branch keep the type they
        // were created with.
        e->type = 1;
    } else if (r.integer(1) == 0) {
        g.create<noseenemy>(x, y);
    } else {
        g.create<oflyctus>(x, y);
    }
}

// The spawn operation: the creation handler first, then the type, then a stone block's
// material and its sprite rule.
void spawn(engine::Game& g, const RoomState& c, const PatternSpawn& s) {
    using K = PatternSpawn::Kind;
    engine::Random& r = g.random();
    K kind = s.kind;
    // An obstacle is stone below difficulty 3. From 3 on a coin toss makes it a hazard or a block
    // without material. The toss comes before the type is drawn, and changing that order changes
    // what a given random sequence produces.
    if (kind == K::obstacle) kind = c.difficulty >= 3 ? (r.integer(1) == 0 ? K::hazard : K::obstacle) : K::stone_block;
    switch (kind) {
        case K::enemy: spawn_enemy(g, c, s.x, s.y); break;
        case K::stone_block: {
            block* b = g.create<block>(s.x, s.y);
            b->type = draw(r, s.types);
            b->typerial = "stone";
            b->apply_sprite_rule();
            break;
        }
        case K::obstacle:  // a block without material, at difficulty 3 and 4
            g.create<block>(s.x, s.y)->type = draw(r, s.types);
            break;
        case K::hazard: g.create<killall>(s.x, s.y)->type = draw(r, s.types); break;
        case K::pickup: g.create<ind_points>(s.x, s.y)->type = draw(r, s.types); break;
    }
}
}  // namespace

// The first row that fits both difficulty and percentage decides. At difficulty 1 and 95 percent
// the list has five entries; if the designed one is drawn, a second draw picks from 0 to 25.
void decice_chunk(RoomState& c) {
    for (const ChoiceRow& row : choice_table()) {
        if (c.difficulty < row.difficulty_from || c.difficulty > row.difficulty_to) continue;
        if (!(c.percent > row.from && c.percent < row.to)) continue;
        int chosen = draw(c.game().random(), row.patterns);
        if (chosen == kDesigned) chosen = c.game().random().integer(kDesignedPatterns - 1);
        c.chunk = chosen;
        return;
    }
}

void generate_chunk(RoomState& c) {
    const Pattern* p = pattern(static_cast<int>(c.chunk));
    // Nothing moves on here: the step and the delay stay as they were.
    if (!p || p->steps.empty()) return;
    const auto index = static_cast<std::size_t>(c.generate);
    if (index >= p->steps.size()) return;
    const PatternStep& step = p->steps[index];
    for (const PatternSpawn& s : step.spawns) spawn(c.game(), c, s);
    c.generatetimer = draw(c.game().random(), step.delays);
    // The index of the last step. After the last of four steps the next step is 4, above this 3,
    // which is how the next firing knows that the pattern is done.
    c.maxgenerate = static_cast<double>(p->steps.size()) - 1;
    c.generate += 1;
}

void scheduler_fire(RoomState& c) {
    const player* runner = c.game().first<player>();
    // Leaving without arming the timer is what ends the scheduler. A dead runner still in the room
    // keeps it firing, but nothing spawns.
    if (!runner) return;
    if (runner->dead == 0) {
        if (c.pause == 1) {
            c.percent = c.game().random().real(100);
            decice_chunk(c);
            c.pause = 0;
        }
        if (c.generate > c.maxgenerate) {
            // The step count still holds the finished pattern's length, so it must be read before
            // the reset: one or two steps give the short gap, more give the long one. This firing
            // spawns nothing, and the one after the gap chooses anew.
            c.generatetimer = c.generate < 3 ? kShortGap : kLongGap;
            c.generate = 0;
            c.pause = 1;
        }
        if (c.pause == 0) generate_chunk(c);
    }
    c.arm(RoomState::kScheduler, static_cast<int>(c.generatetimer));
}
