#include "world/player.h"

#include <cmath>

#include "boot/room_state.h"
#include "engine/json.h"
#include "hats/hat_catalogue.h"
#include "progression/run_results.h"
#include "world/block.h"
#include "world/killall.h"
#include "world/noseenemy.h"
#include "world/ocheater.h"
#include "world/ocompanion.h"
#include "world/odust.h"
#include "world/oflyctus.h"
#include "world/oparticle.h"
#include "world/opieces.h"
#include "world/runner_rules.h"
#include "world/solid_32.h"

namespace {
constexpr int kFootstepFrames = 50;  // frame timer 1 paces the footsteps
constexpr int kSlowBlink = 30, kFastBlink = 10;
constexpr double kFeet = 56;  // from the origin down to the paws
}  // namespace

void player::on_create() {
    jumps = jumpsmax;
    sondid = kFootsteps[random().integer(4)];
    sprite = sprite_named("s_player_idle");
    // Drawn in front of the obstacles (their depth is -y), behind the ground strip and the score.
    depth = -900;
    if (global().equippeditem == kHatOfTheFly) game().create<ocompanion>(x, y)->companion = "karba";
}

std::span<const engine::KindId> player::harmful_kinds() {
    static const engine::KindId kinds[] = {engine::kind_of<block>(), engine::kind_of<killall>(),
                                           engine::kind_of<noseenemy>(), engine::kind_of<oflyctus>(),
                                           engine::kind_of<ocheater>()};
    return kinds;
}

std::span<const engine::KindId> player::touch_kinds() const { return harmful_kinds(); }

// A harmful touch only lowers hp; the death comes in the next update. Under the cactus power
// nothing harms: blocks break, enemies vanish.
void player::on_touch(engine::Instance& other) {
    const bool cactus = power() == RoomState::kCactusPower;
    if (other.kind() == engine::kind_of<block>()) {
        if (cactus) {
            smash(other);
        } else {
            hp -= 1;
            killer = other.id();
        }
    } else if (other.kind() == engine::kind_of<noseenemy>()) {
        if (cactus) {
            global().noseguy += 0.3;
            other.destroy();
        } else if (hp > 0) {
            hp -= 1;
            killer = other.id();
            global().noseguy += 1;
        }
    } else if (cactus) {
        other.destroy();
    } else {
        hp -= 1;
        killer = other.id();
    }
}

void player::smash(engine::Instance& stone) {
    for (int i = 0; i < 4; ++i) {
        const double px = stone.x + random().choose({-15.0, 15.0, -25.0, 25.0});
        const double py = y + random().choose({-15.0, 15.0, -25.0, 25.0});
        game().create<opieces>(px, py);
    }
    global().points += 2;
    sfx("sfx_break01", 3);
    stone.destroy();
}

bool player::run_active() const {
    const RoomState* c = controller();
    return c && c->isgamesactiavated > 0.5;
}

double player::power() const {
    const RoomState* c = controller();
    return c ? c->powerup : RoomState::kNoPower;
}

void player::on_update() {
    // 1. Control.
    if (controltype == "taptofly")
        fly();
    else if (controltype == "taptojap" && run_active())
        control_by_touch();
    // 2. Gravity: added only below the cap, so the fall speed ends a little above it.
    if (vsp < kFallCap) vsp += grav;
    // 3. Ground.
    if (dead == 0) ground();
    // 4. Move.
    y += vsp;
    // 5. The cactus leaves a trail of dust.
    if (power() == RoomState::kCactusPower && action == "walk") {
        stackdust += 0.5;
        if (stackdust >= 5) {
            stackdust = 0;
            game().create<odust>(x - 30, y + kFeet);
        }
    }
    // 6. Blink.
    if (blink == 1 && timer_idle(0)) arm(0, kSlowBlink);
    if (blink == 2 && timer_idle(0)) arm(0, kFastBlink);
    if (blink == 0 && alpha == 0.5) alpha = 1;
    // 7. Look.
    pick_sprite();
    // 8. Death.
    if (hp <= 0 && dead == 0) die();
    // 9. The dead body tumbles.
    if (dead == 1) {
        sprite = sprite_named("s_player_jump");
        angle += 1;
    }
}

void player::control_by_touch() {
    const bool held = input().held();
    if (held && jumps > 0 && dead == 0) {
        vsp = -jump;
        jumps -= 1;
        action = "jump";
        sfx("sfx_jump01", 5);
    }
    // Letting go while rising fast cuts the rise to a third of the jump.
    if (vsp < 0 && !held && dead == 0) vsp = cut_rise(vsp, jump);
}

void player::fly() {
    if (powerupped <= 0.5) {
        if (!would_touch<solid_32>(x, y + vsp)) {
            if (vsp < 0) {
                angle += anglevalue;
                frame_speed = imagespeed;
                const OwlTilt t = owl_tilt(angle, {anglevalue, imagespeed});
                anglevalue = t.anglevalue;
                imagespeed = t.imagespeed;
            } else if (vsp > 0) {
                if (angle < 347) angle -= 0.5;
                frame_speed = 0;
                frame = 0;
            }
        } else {
            angle = 0;
        }
    }
    if (y > kFlapLine && input().pressed() && dead == 0) {
        vsp = flap_speed(jump);
        action = "jump";
        sfx(kWingFlaps[random().integer(4)], 1);
    }
}

void player::ground() {
    if (would_touch<solid_32>(x, y + vsp)) {
        if (vsp > 0) {
            jumps = jumpsmax;
            if (action == "jump") {
                sfx("sfx_fall01", 5);
                game().create<odust>(x - 45, y + kFeet);
                game().create<odust>(x + 45, y + kFeet)->way = 1;
            }
        }
        if (timer_idle(1)) {
            arm(1, kFootstepFrames);
            if (global().audio > 0.5) {
                sondid = kFootsteps[random().integer(4)];
                if (action == "walk") sfx(sondid, 0);
            }
        }
        if (action != "walk" && global().audio > 0.5) game().audio().stop(sondid);
        const double dir = vsp > 0 ? 1 : vsp < 0 ? -1 : 0;
        for (int i = 0; dir != 0 && i < kMaxSettle && !would_touch<solid_32>(x, y + dir); ++i) y += dir;
        vsp = 0;
        action = run_active() ? "walk" : "idle";
        if (angle > 0.5) angle = 0;
    }
    if (!would_touch<solid_32>(x, y + 1)) action = "jump";
}

void player::pick_sprite() {
    if (powerupped > 0.5) {
        sprite = sprite_named("s_buff");
        frame_speed = 0.15;
        return;
    }
    const RunnerLook look = runner_look(power(), action);
    sprite = sprite_named(look.sprite);
    if (!look.keep_speed) frame_speed = look.speed;
}

void player::die() {
    if (RoomState* c = controller()) c->powerup = RoomState::kNoPower;
    dead = 1;
    // The burst goes midway to the killer; one already gone leaves it at the runner.
    double kx = x, ky = y;
    for (engine::Instance* i : game().instances()) {
        if (i->alive() && i->id() == killer) {
            kx = i->x;
            ky = i->y;
        }
    }
    game().create<oparticle>((x + kx) / 2, (y + ky) / 2);
    sfx("sfx_death", 1);
    sfx("sfx_death_meow", 2);
}

void player::on_timer(int n) {
    if (n == 0) alpha = alpha == 1 ? 0.5 : 1;
}

void player::on_animation_end() {
    if (sprite && sprite == sprite_named("s_buff")) {
        frame_speed = 0.1;
        powerupped = 0;
    }
}

// The dead cat falling out of the room ends the run; a live one outside it (flying high under
// the owl) triggers nothing.
void player::on_leave_room() {
    if (dead == 1) {
        run_accounting(game());
        destroy();
    }
}

// The runner's own look-up of the worn hat, made while no power changes its look: an id the
// catalogue lacks keeps the last one.
void player::on_draw_step() {
    if (power() == RoomState::kNoPower) hat_sprite_ = overlay_of(global().equippeditem, hat_sprite_);
}

void player::on_draw() {
    draw_self();
    if (power() != RoomState::kNoPower) return;
    const double mode = global().activehat;
    const engine::Sprite* bare = sprite_named("s_player_nohat");
    const engine::Sprite* hat = game().atlas().sprite(static_cast<int>(hat_sprite_));
    engine::Canvas& c = game().canvas();
    if (mode == 2 || mode == 0) c.sprite(bare, frame, x, y, 1, 1, angle);
    if (mode == 2 || mode == 1) c.sprite(hat, frame, x, y, 1, 1, angle);
}

void player::write_fields(engine::Json& j) const {
    j.field("vsp", vsp).field("grav", grav).field("jump", jump).field("jumpsmax", jumpsmax).field("jumps", jumps);
    j.field("action", action).field("controltype", controltype).field("hp", hp).field("dead", dead);
    j.key("killer");
    if (killer < 0)
        j.null();
    else
        j.value(killer);
    j.field("powerupped", powerupped).field("blink", blink).field("anglevalue", anglevalue);
    j.field("imagespeed", imagespeed).field("stackdust", stackdust).field("sondid", sondid);
}
