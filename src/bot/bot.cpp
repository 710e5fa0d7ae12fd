#include "bot/bot.h"

#include <algorithm>
#include <cmath>

#include "boot/room_names.h"
#include "boot/room_state.h"
#include "boot/session.h"
#include "engine/game.h"
#include "run/run_rules.h"
#include "screens/buttens.h"
#include "world/block.h"
#include "world/ind_points.h"
#include "world/killall.h"
#include "world/noseenemy.h"
#include "world/ocheater.h"
#include "world/oflyctus.h"
#include "world/player.h"
#include "world/solid_32.h"

namespace {
constexpr int kHorizon = 110;  // frames looked ahead: a full jump and its landing
constexpr double kSafety = 2;  // pixels of margin around every danger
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
constexpr int kOwlHorizon = 45;     // frames of flight looked ahead
// Near the owl's end the cat glides down, so that it meets the ground with its jump to spare
// rather than dropping out of the sky into whatever is below.
constexpr int kOwlDescent = 100;
// The title stands this long before the bot taps it, as a player looks at it first.
constexpr int kTitleLookFrames = 60;

// Frames until the active power runs out: whole clock ticks still to come, the next one due when
// the controller's clock fires.
int power_frames_left(const RoomState& c) {
    const double d = power_duration(c.powerup, {c.mcactus, c.mowl, c.mfat});
    return static_cast<int>((d - c.pcounter - 1) * engine::kFramesPerSecond) + std::max(0, c.timer(RoomState::kClock));
}
}  // namespace

void Bot::press(engine::Game& game) { press_at(game, game.display().width / 2.0, game.display().height / 2.0); }

void Bot::press_at(engine::Game& game, double x, double y) {
    if (!down_) game.input().touch_down(x, y);
    down_ = true;
}

void Bot::release(engine::Game& game) {
    if (down_) game.input().touch_up();
    down_ = false;
}

engine::Box Bot::Danger::at(double t, double shift) const {
    if (vy == 0 && ay == 0) return box.moved(shift, 0);
    return box.moved(shift, std::min(vy * t + ay * t * t / 2, lowest));
}

void Bot::read_pace(const RoomState& c, const Globals& g) {
    shift_.assign(kHorizon + 1, 0);
    jump_.assign(kHorizon + 1, body_.jump);
    clocked_ = time_hat_rules(g);
    double seconds = c.seconds;
    int tick = c.timer(RoomState::kClock);  // the frame of the path in which the clock next ticks
    for (int t = 1; t <= kHorizon; ++t) {
        if (!clocked_) {
            shift_[static_cast<std::size_t>(t)] = c.gamespeed * t;
            continue;
        }
        // The controller takes both from the clock once it has ticked in the frame, before
        // anything moves or jumps in it.
        if (t == tick) {
            seconds += 1;
            tick += engine::kFramesPerSecond;
        }
        const TimeHatRule rule = time_hat_rule(seconds);
        shift_[static_cast<std::size_t>(t)] = shift_[static_cast<std::size_t>(t - 1)] + rule.gamespeed;
        jump_[static_cast<std::size_t>(t)] = rule.jump;
    }
}

void Bot::read_world(engine::Game& game, bool fifth_sausage) {
    dangers_.clear();
    const double speed = shift_[1];
    const engine::Box& cat = body_.box;
    // Only what can reach the cat within the horizon matters: not what it has passed, not what
    // is still too far off (the world may also drift the other way).
    const auto range = std::minmax_element(shift_.begin(), shift_.end());
    const double least = *range.first, most = *range.second;
    auto within_reach = [&](const engine::Box& b) {
        const double from = b.left - most, to = b.right - least;
        return to + kSafety >= cat.left && from - kSafety <= cat.right;
    };
    auto add = [&](Danger d, const engine::Box& b) {
        d.box = {b.left - kSafety, b.top - kSafety, b.right + kSafety, b.bottom + kSafety};
        // A world whose speed changes on the way is looked at in every frame.
        if (speed > 0 && !clocked_) {
            // The cat keeps its x, so the frames in which a danger can be level with it, or near
            // enough to start moving, follow from the speed alone (a frame's slack each way).
            d.from = static_cast<int>(std::floor((d.box.left - cat.right) / speed)) - 1;
            d.to = static_cast<int>(std::ceil((d.box.right - cat.left) / speed)) + 1;
            d.wake = static_cast<int>(std::floor((d.box.left - cat.right - d.trigger) / speed)) - 1;
        }
        dangers_.push_back(d);
    };
    for (const engine::KindId k : player::harmful_kinds()) {
        for (const engine::Instance* i : game.of_kind(k)) {
            if (!i->alive() || !i->sprite) continue;
            engine::Box b = i->box();
            if (!within_reach(b)) continue;
            Danger d;
            if (k == engine::kind_of<noseenemy>()) {
                const auto* n = static_cast<const noseenemy*>(i);
                if (n->type == 1) {
                    d.vy = -noseenemy::kFlyOffSpeed;  // flying off upwards for good, once the cat comes near
                    if (n->rise == 0) d.trigger = noseenemy::kTrigger;
                } else if (n->type == 0) {
                    b.top -= std::max(0.0, i->y - (noseenemy::kRisenY - 1));  // it may yet come out of its mound
                }
            }
            if (k == engine::kind_of<oflyctus>()) {
                const auto* f = static_cast<const oflyctus*>(i);
                // A falling cactus gains half its gravity each frame, and its whole gravity more
                // below its cap: taken here as a steady speed-up.
                const double below_cap = f->grav / 2 + f->grav, above_cap = f->grav / 2;
                if (f->rise == 0) {
                    // It drops when the cat comes near; followed along each path.
                    d.trigger = oflyctus::kTrigger;
                    d.ay = below_cap;
                    d.lowest = kGroundTop - b.bottom;
                } else if (f->vsp != 0) {
                    d.vy = f->vsp;
                    d.ay = f->vsp < oflyctus::kFallCap ? below_cap : above_cap;
                    d.lowest = kGroundTop - b.bottom;
                }
            }
            // The punch reaches down further than the resting body.
            if (k == engine::kind_of<ocheater>()) b.bottom += 32;
            add(d, b);
        }
    }
    // Pickups that change how the cat moves: the owl, which turns the jump into weaker flaps,
    // and the sausage that would make the cat fat, too slow and heavy to clear a block, so
    // better missed where that is safe.
    for (const engine::Instance* i : game.of_kind(engine::kind_of<ind_points>())) {
        if (!i->alive() || !i->sprite) continue;
        const double type = static_cast<const ind_points*>(i)->type;
        const bool owl = type == ind_points::kOwlSoon || type == ind_points::kOwl,
                   fattening = type == ind_points::kSausage && fifth_sausage;
        if (!owl && !fattening) continue;
        const engine::Box b = i->box();
        if (!within_reach(b)) continue;
        Danger d;
        d.owl = owl;
        d.soft = fattening;
        add(d, b);
    }
}

Bot::Outcome Bot::simulate(const Plan& plan) const {
    Outcome out{kHorizon, kHorizon};
    triggered_at_.assign(dangers_.size(), -1);
    double dy = 0, vsp = body_.vsp;
    bool holding = false, airborne = false, flying = false;
    int done = 0, horizon = plan.horizon, last_flap = -kHorizon;
    // Soft dangers count up to a little after the first landing: the jumps after it are only
    // there to show that the first one leaves a way on, and the next plan looks again.
    int soft_until = horizon;
    for (int t = 1; t <= horizon; ++t) {
        if (flying) {
            // Once it has the owl, the cat cruises on its flaps and the plan's jumps are off.
            const double y = body_.y + dy;
            if (vsp > 0 && y > kOwlCruise && y > player::kFlapLine && t - last_flap >= 2) {
                vsp = player::flap_speed(jump_at(t));
                last_flap = t;
            }
            if (vsp < player::kFallCap) vsp += body_.grav;
            dy = std::min(dy + vsp, body_.ground_dy);
            if (dy == body_.ground_dy) vsp = 0;
            if (touches(body_.box.moved(0, dy), t, false) == Touch::harm) out.hit = t;
            if (out.hit < kHorizon) return out;
            continue;
        }
        const Plan::Jump* next = done < plan.jumps ? &plan.jump[done] : nullptr;
        if (next && !airborne && t >= next->start) {
            vsp = -jump_at(t);
            holding = true;
            airborne = true;
            ++done;
        }
        const Plan::Jump* current = done > 0 ? &plan.jump[done - 1] : nullptr;
        if (holding && current && current->hold >= 0 && t >= current->start + current->hold) holding = false;
        if (!holding && vsp < 0) vsp = player::cut_rise(vsp, jump_at(t));
        if (vsp < player::kFallCap) vsp += body_.grav;
        dy += vsp;
        if (dy > body_.ground_dy) {
            dy = body_.ground_dy;
            vsp = 0;
            if (airborne) {
                airborne = false;
                if (done == 1) soft_until = t + kAfterLanding;
                if (done == plan.jumps) {
                    out.landed = t;
                    horizon = std::min(horizon, t + kAfterLanding);
                }
            }
        }
        const Touch touch = touches(body_.box.moved(0, dy), t, avoid_soft_ && t <= soft_until);
        if (touch == Touch::harm) {
            out.hit = t;
            return out;
        }
        if (touch == Touch::owl) {
            // The way is good if the flight from here stays clear for as long as the owl's own
            // plans look ahead.
            flying = true;
            horizon = std::min(kHorizon, t + kOwlHorizon);
            out.landed = horizon - kAfterLanding;
        }
    }
    return out;
}

Bot::Touch Bot::touches(const engine::Box& c, int t, bool soft) const {
    const double shift = -shift_[static_cast<std::size_t>(t)];
    Touch touch = Touch::none;
    for (std::size_t k = 0; k < dangers_.size(); ++k) {
        const Danger& d = dangers_[k];
        if (d.soft && !soft) continue;
        const bool harmful = !d.soft && !d.owl;
        if (harmful && t < harmless_for_) continue;
        engine::Box db;
        if (d.trigger > 0) {
            if (t < d.wake) continue;
            const engine::Box waiting = d.box.moved(shift, 0);
            if (triggered_at_[k] < 0 && c.distance(waiting) < d.trigger) triggered_at_[k] = t;
            if (t < d.from || t > d.to) continue;
            db = triggered_at_[k] < 0 ? waiting : d.at(t - triggered_at_[k], shift);
        } else {
            if (t < d.from || t > d.to) continue;
            db = d.at(t, shift);
        }
        if (!c.overlaps(db)) continue;
        if (!d.owl) return Touch::harm;  // soft ones are as bad, while they count
        touch = Touch::owl;
    }
    return touch;
}

int Bot::fly(bool flap_now, bool cruise, int horizon, int owl_left) const {
    triggered_at_.assign(dangers_.size(), -1);
    double dy = 0, vsp = body_.vsp;
    int last_flap = -kHorizon;
    for (int t = 1; t <= horizon; ++t) {
        const double y = body_.y + dy;
        // A flap needs a fresh touch, so at most every other frame.
        bool flap = t == 1 ? flap_now : cruise && vsp > 0 && y > kOwlCruise && t - last_flap >= 2;
        if (t >= owl_left) flap = false;  // the owl is over: the cat falls to the ground
        if (flap && y > player::kFlapLine) {
            vsp = player::flap_speed(jump_at(t));
            last_flap = t;
        }
        if (vsp < player::kFallCap) vsp += body_.grav;
        dy = std::min(dy + vsp, body_.ground_dy);
        if (dy == body_.ground_dy) vsp = 0;
        if (touches(body_.box.moved(0, dy), t, avoid_soft_) == Touch::harm) return t;
    }
    return horizon;
}

bool Bot::owl_flaps(const RoomState& c) const {
    // Near its end the owl glides down, and a flap in its very last frames would turn into a
    // jump once it is over.
    const int left = power_frames_left(c);
    if (left <= 2) return false;
    const bool cruise = left > kOwlDescent;
    const bool sinking = cruise && body_.vsp > 0 && body_.y > kOwlCruise;
    // What the cruise (or the descent) does now, then the other move; then the other way on.
    const struct {
        bool flap, cruise;
    } ways[] = {{sinking, cruise}, {!sinking, cruise}, {sinking, !cruise}, {!sinking, !cruise}};
    bool flap = sinking;
    int longest = -1;
    for (const auto& w : ways) {
        const int hit = fly(w.flap, w.cruise, kOwlHorizon, left);
        if (hit > longest) {
            longest = hit;
            flap = w.flap;
        }
        if (hit >= kOwlHorizon) break;
    }
    return flap && body_.y > player::kFlapLine;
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

bool Bot::good_way(int wait, int hold, int& hit) const {
    const Outcome o = simulate({kHorizon, 1, {{wait + 1, hold}, {}}});
    hit = o.hit;
    if (o.hit >= kHorizon || o.hit >= o.landed + kAfterLanding) return true;
    // Landing just before the next danger is only good if a second jump gets over it.
    return o.landed < o.hit && second_jump_clears(wait, hold, o.landed);
}

int Bot::good_hold(int wait) const {
    int hit = 0;
    for (int hold = 1; hold <= kLongestHold; ++hold)
        if (good_way(wait, hold, hit)) return hold;
    return good_way(wait, -1, hit) ? -1 : 0;
}

bool Bot::best_way(int wait, int& best_hold) const {
    if ((best_hold = good_hold(wait)) != 0) return true;
    // No good way: the one that stays clear longest.
    int longest = -1, hit = 0;
    for (int hold = -1; hold <= kLongestHold; ++hold) {
        if (hold == 0) continue;
        good_way(wait, hold, hit);
        if (hit > longest) {
            longest = hit;
            best_hold = hold;
        }
    }
    return false;
}

void Bot::plan_jump(engine::Game& game) {
    const std::int64_t now = game.frame();
    // Soft dangers count first; if no way misses them, they are put up with.
    for (const bool soft : {true, false}) {
        avoid_soft_ = soft;
        if (simulate({kReact, 0, {}}).hit >= kReact) {  // nothing coming yet
            kept_.take_off = -1;
            return;
        }
        // Something is coming. A good way that starts later is a reason to wait: the one found
        // last frame while it stays good, else the soonest, the further ones more sparsely.
        int hit = 0;
        if (kept_.soft == soft && kept_.take_off > now &&
            good_way(static_cast<int>(kept_.take_off - now), kept_.hold, hit))
            return;
        for (const int wait : kWaits) {
            if (const int hold = good_hold(wait); hold != 0) {
                kept_ = {soft, now + wait, hold};
                return;
            }
        }
        kept_.take_off = -1;
        int hold = 0;
        if (best_way(0, hold) || !soft) {
            press(game);
            to_top_ = hold < 0;
            hold_left_ = hold;
            return;
        }
    }
}

void Bot::tap_title(engine::Game& game) {
    if (down_) {
        release(game);
        return;
    }
    if (++title_frames_ < kTitleLookFrames || game.dialogs().waiting()) return;
    for (const engine::Instance* i : game.of_kind(engine::kind_of<buttens>())) {
        const auto* b = static_cast<const buttens*>(i);
        if (!b->alive() || b->piece != kTitleButton) continue;
        // Where the display shows the button's middle, which its tap area holds.
        const engine::View& v = game.view();
        const engine::PortFit f = game.port_fit();
        press_at(game, f.x + (b->x - v.x) * f.w / v.w, f.y + (b->y - v.y) * f.h / v.h);
        title_frames_ = 0;
        return;
    }
}

void Bot::before_frame(engine::Game& game) {
    if (game.room().name == kTitleRoom) {
        tap_title(game);
        return;
    }
    title_frames_ = 0;
    RoomState* c = RoomState::of(game);
    player* p = game.first<player>();
    if (game.room().name != kRunRoom || !c || !p || p->dead == 1) {
        release(game);
        return;
    }
    if (game.held()) {
        // A run that waits after the window's return goes on at a tap, as the player's would:
        // a finger still down from before is lifted first.
        if (down_) {
            release(game);
        } else {
            press(game);
            to_top_ = false;
            hold_left_ = 1;
        }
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
    body_ = {cat, p->y, p->vsp, p->jump, p->grav, kGroundTop - cat.bottom};
    read_pace(*c, Session::of(game).globals());
    read_world(game, c->powerup != RoomState::kFatPower && c->sausages >= 4);

    if (p->controltype == "taptofly") {
        // The owl: a flap is a fresh touch, so the finger is lifted after each.
        if (!down_ && owl_flaps(*c))
            press(game);
        else
            release(game);
        return;
    }
    // The cactus smashes whatever it runs into until it runs out.
    harmless_for_ = c->powerup == RoomState::kCactusPower ? power_frames_left(*c) : 0;
    if (down_) {
        // Holding a jump: let go when its time is up.
        if (to_top_ ? p->vsp >= 0 : --hold_left_ <= 0) release(game);
        return;
    }
    // The jump is there on the ground, and also in the air when the cat has not used it (it
    // fell off an owl, say).
    if (p->jumps > 0) plan_jump(game);
}
