#include "bot/bot.h"

#include <algorithm>

#include "engine/game.h"
#include "run/control.h"
#include "run/run_rules.h"
#include "world/block.h"
#include "world/ind_points.h"
#include "world/killall.h"
#include "world/noseenemy.h"
#include "world/ocheater.h"
#include "world/oflyctus.h"
#include "world/player.h"

namespace {
constexpr int kHorizon = 110;       // frames looked ahead: a full jump and its landing
constexpr double kSafety = 2;       // pixels of margin around every danger
constexpr double kGroundTop = 767;  // where the cat's paws rest
// Ways to jump: the finger stays down 1 to kLongestHold frames, or until the top of the jump.
constexpr int kLongestHold = 40;
// A jump is good when nothing is touched until this many frames after landing: time enough to
// take off again for whatever comes next.
constexpr int kAfterLanding = 12;
// Nothing is done about a danger further off than this many frames: a jump from the ground
// clears the tallest obstacle in about 11.
constexpr int kReact = 24;
constexpr int kWaits[] = {1, 2, 3, 4, 6, 8, 11, 14, 18, 24};
// After landing, the next take-off is looked for within this many frames, with these holds.
constexpr int kNextWithin = 12;
constexpr int kNextHolds[] = {-1, 24, 14, 8, 3, 1};
constexpr double kOwlCruise = 560;  // the owl flaps whenever it sinks below this
// Near the owl's end the cat glides down, so that it meets the ground with its jump to spare
// rather than dropping out of the sky into whatever is below.
constexpr int kOwlDescent = 100;

// Frames until the active power runs out: whole clock ticks still to come, the next one due when
// the controller's clock fires.
int power_frames_left(const control& c) {
    const double d = power_duration(c.powerup, {c.mcactus, c.mowl, c.mfat});
    return static_cast<int>((d - c.pcounter - 1) * engine::kFramesPerSecond) + std::max(0, c.timer(control::kClock));
}
}  // namespace

void Bot::press(engine::Game& game) {
    if (!down_) game.input().touch_down(game.display().width / 2.0, game.display().height / 2.0);
    down_ = true;
}

void Bot::release(engine::Game& game) {
    if (down_) game.input().touch_up();
    down_ = false;
}

engine::Box Bot::Danger::at(int t, double shift) const {
    if (vy == 0 && ay == 0) return box.moved(shift, 0);
    const double dy = std::min(vy * t + ay * t * t / 2, lowest);
    return box.moved(shift, dy);
}

void Bot::read_world(engine::Game& game, double speed, bool fifth_sausage) {
    dangers_.clear();
    speed_ = speed;
    const engine::Box& cat = body_.box;
    // Only what can reach the cat within the horizon matters: not what it has passed, not what
    // is still too far off (the world may also drift the other way).
    const double sweep = speed * kHorizon;
    auto within_reach = [&](const engine::Box& b) {
        const double from = std::min(b.left, b.left - sweep), to = std::max(b.right, b.right - sweep);
        return to + kSafety >= cat.left && from - kSafety <= cat.right;
    };
    auto add = [&](Danger d, const engine::Box& b) {
        d.box = {b.left - kSafety, b.top - kSafety, b.right + kSafety, b.bottom + kSafety};
        dangers_.push_back(d);
    };
    const engine::KindId harmful[] = {engine::kind_of<block>(), engine::kind_of<killall>(),
                                      engine::kind_of<noseenemy>(), engine::kind_of<oflyctus>(),
                                      engine::kind_of<ocheater>()};
    for (const engine::KindId k : harmful) {
        for (const engine::Instance* i : game.of_kind(k)) {
            if (!i->alive() || !i->sprite) continue;
            engine::Box b = i->box();
            if (!within_reach(b)) continue;
            Danger d;
            if (k == engine::kind_of<noseenemy>()) {
                const auto* n = static_cast<const noseenemy*>(i);
                if (n->type == 1 && n->rise != 0)
                    d.vy = -10;  // flying off upwards for good
                else if (n->type == 0)
                    b.top -= std::max(0.0, i->y - 639);  // it may yet come out of its mound
            }
            if (k == engine::kind_of<oflyctus>()) {
                const auto* f = static_cast<const oflyctus*>(i);
                if (f->rise == 0) {
                    // It drops when the cat comes near; followed along each path.
                    d.trigger = 200;
                    d.ay = 0.45;
                    d.lowest = kGroundTop - b.bottom;
                } else if (f->vsp != 0) {
                    d.vy = f->vsp;
                    d.ay = f->vsp < 10 ? 0.45 : 0.15;
                    d.lowest = kGroundTop - b.bottom;
                }
            }
            // The punch reaches down further than the resting body.
            if (k == engine::kind_of<ocheater>()) b.bottom += 32;
            add(d, b);
        }
    }
    if (!fifth_sausage) return;
    // A fat cat is too slow and heavy to clear a block, so the sausage that would make it fat
    // is jumped over where that is safe.
    for (const engine::Instance* i : game.of_kind(engine::kind_of<ind_points>())) {
        if (!i->alive() || !i->sprite || static_cast<const ind_points*>(i)->type != 1) continue;
        const engine::Box b = i->box();
        if (!within_reach(b)) continue;
        Danger d;
        d.soft = true;
        add(d, b);
    }
}

Bot::Outcome Bot::simulate(const Plan& plan) const {
    Outcome out{kHorizon, kHorizon};
    dropped_at_.assign(dangers_.size(), -1);
    double dy = 0, vsp = body_.vsp;
    bool holding = false, airborne = false;
    int done = 0, horizon = plan.horizon;
    for (int t = 1; t <= horizon; ++t) {
        const Plan::Jump* next = done < plan.jumps ? &plan.jump[done] : nullptr;
        if (next && !airborne && t >= next->start) {
            vsp = -body_.jump;
            holding = true;
            airborne = true;
            ++done;
        }
        const Plan::Jump* current = done > 0 ? &plan.jump[done - 1] : nullptr;
        if (holding && current && current->hold >= 0 && t >= current->start + current->hold) holding = false;
        if (!holding && vsp < 0) vsp = std::max(vsp, -body_.jump / 3);
        if (vsp < 10) vsp += body_.grav;
        dy += vsp;
        if (dy > body_.ground_dy) {
            dy = body_.ground_dy;
            vsp = 0;
            if (airborne) {
                airborne = false;
                if (done == plan.jumps) {
                    out.landed = t;
                    horizon = std::min(horizon, t + kAfterLanding);
                }
            }
        }
        const engine::Box c = body_.box.moved(0, dy);
        const double shift = -speed_ * t;
        for (std::size_t k = 0; k < dangers_.size(); ++k) {
            const Danger& d = dangers_[k];
            if (d.soft && !avoid_soft_) continue;
            engine::Box db;
            if (d.trigger > 0) {
                const engine::Box hanging = d.box.moved(shift, 0);
                if (dropped_at_[k] < 0 && c.distance(hanging) < d.trigger) dropped_at_[k] = t;
                const double ft = dropped_at_[k] < 0 ? 0 : t - dropped_at_[k];
                db = hanging.moved(0, std::min(d.ay * ft * ft / 2, d.lowest));
            } else {
                db = d.at(t, shift);
            }
            if (c.overlaps(db)) {
                out.hit = t;
                return out;
            }
        }
    }
    return out;
}

bool Bot::second_jump_clears(int wait, int hold, int landed) const {
    for (int d = 0; d <= kNextWithin; ++d) {
        for (const int h2 : kNextHolds) {
            // The same first jump, then a second one d frames after landing.
            const Outcome o = simulate({kHorizon, 2, {{wait + 1, hold}, {landed + d + 1, h2}}});
            if (o.hit >= kHorizon || o.hit >= o.landed + kAfterLanding) return true;
        }
    }
    return false;
}

bool Bot::best_way(int wait, int& best_hold) const {
    int best = -1;
    bool good = false;
    for (int hold = -1; hold <= kLongestHold; ++hold) {
        if (hold == 0) continue;
        const Outcome o = simulate({kHorizon, 1, {{wait + 1, hold}, {}}});
        bool ok = o.hit >= kHorizon;
        if (!ok && o.hit >= o.landed + kAfterLanding) ok = true;
        // Landing just before the next danger is only good if a second jump gets over it.
        if (!ok && o.landed < o.hit) ok = second_jump_clears(wait, hold, o.landed);
        // The shortest hop that is good; else the way that stays clear longest.
        const int score = ok ? kHorizon * 2 - (hold < 0 ? kLongestHold + 1 : hold) : o.hit;
        if (score > best) {
            best = score;
            best_hold = hold;
            good = ok;
        }
    }
    return good;
}

void Bot::plan_jump(engine::Game& game) {
    // Soft dangers count first; if no way misses them, they are put up with.
    for (const bool soft : {true, false}) {
        avoid_soft_ = soft;
        if (simulate({kReact, 0, {}}).hit >= kReact) return;  // nothing coming yet
        // Something is coming. A good way that starts later is a reason to wait; the soonest are
        // looked at first, the further ones more sparsely (next frame's decision looks again).
        int hold = 0;
        for (const int wait : kWaits)
            if (best_way(wait, hold)) return;
        if (best_way(0, hold) || !soft) {
            press(game);
            to_top_ = hold < 0;
            hold_left_ = hold;
            return;
        }
    }
}

void Bot::before_frame(engine::Game& game) {
    control* c = game.first<control>();
    player* p = game.first<player>();
    if (game.room().name != "testlevel" || !c || !p || p->dead == 1) {
        release(game);
        return;
    }
    if (c->isgamesactiavated == 0) {
        // Starting the run is a touch held when it may start; let go at once after.
        if (c->canstart == 1 && !down_)
            press(game);
        else
            release(game);
        return;
    }
    const engine::Box cat = p->box();
    body_ = {cat, p->vsp, p->jump, p->grav, kGroundTop - cat.bottom};
    read_world(game, c->gamespeed, c->powerup != 10 && c->sausages >= 4);

    if (p->controltype == "taptofly") {
        // The owl: a flap when sinking low, or when something is coming at this height. A flap
        // in the power's last frames would turn into a jump once it is over.
        const int left = power_frames_left(*c);
        const bool sinking = p->vsp > 0 && p->y > kOwlCruise && left > kOwlDescent;
        const bool threat = simulate({20, 0, {}}).hit < 20;
        if (!down_ && p->y > 350 && left > 2 && (sinking || threat))
            press(game);
        else
            release(game);
        return;
    }
    if (c->powerup == 3) {  // the cactus smashes everything: just run
        release(game);
        return;
    }
    if (down_) {
        // Holding a jump: let go when its time is up.
        if (to_top_ ? p->vsp >= 0 : --hold_left_ <= 0) release(game);
        return;
    }
    // The jump is there on the ground, and also in the air when the cat has not used it (it
    // fell off an owl, say).
    if (p->jumps > 0) plan_jump(game);
}
