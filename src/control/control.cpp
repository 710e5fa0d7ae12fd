#include "control/control.h"

#include <cmath>

#include "boot/colours.h"
#include "boot/number_text.h"
#include "boot/question.h"
#include "boot/room_names.h"
#include "boot/view_sizing.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"
#include "hats/wardrobe.h"
#include "progression/hub.h"
#include "progression/rank.h"
#include "progression/run_results.h"
#include "progression/world_table_screen.h"
#include "run/return_pause.h"
#include "run/run_rules.h"
#include "run/scheduler.h"
#include "save/highscore_table.h"
#include "save/save_file.h"
#include "screens/backdrop.h"
#include "screens/music.h"
#include "screens/room_buttons.h"
#include "screens/title.h"
#include "shop/shop_screen.h"
#include "world/player.h"

namespace {
constexpr int kCanStartFrames = 10;
constexpr int kFirstStepFrames = 5;
}  // namespace

RoomState* RoomState::of(const engine::Game& game) { return game.first<control>(); }

void control::on_create() {
    // Drawn last, over the world: the score and the screens stand in front of everything.
    depth = -1000;
}

void control::on_game_start() {
    global().points = 0;
    global().scoreseconds = 0;
    device_set_size(game());
}

void control::on_room_start() {
    device_set_size(game());
    room_start_music(session());
    const std::string& room = room_name();
    if (room == kTitleRoom) place_title_button(game());
    if (room == kHighscoreRoom) {
        savei = insert_highscore(global());
        save_write_highscores(session());
    }
    place_room_buttons(game(), room);
    if (room == kWardrobeRoom) wardrobe_room_start(*this);
    if (room == kRunRoom) start_run_room();
    if (room == kWorldRoom) session().world().ask_top();
    save_write_progress(session(), true);
}

// Points are zeroed on entering the run room, not on leaving it, so the rooms after a run can
// still read its score.
void control::start_run_room() {
    dead = 0;
    run_room_ambience(session());
    global().points = 0;
    if (timer_idle(kCanStart)) arm(kCanStart, kCanStartFrames);
}

void control::on_room_end() { run_room_end_music(session()); }

void control::on_update() {
    wait_on_return(*this);
    player* runner = game().first<player>();
    // 1. The first held touch starts the run once the room has settled.
    if (isgamesactiavated == 0 && canstart == 1 && input().held() && room_name() == kRunRoom) {
        fakecash = global().cash;
        arm(kScheduler, kFirstStepFrames);
        isgamesactiavated = 1;
        running_music();
    }
    // 2. Speed and powers.
    if (runner) {
        if (global().equippeditem != kHatOfTime) {
            speed_and_power_rules();
        } else if (time_hat_rules(global())) {
            const TimeHatRule rule = time_hat_rule(seconds);
            gamespeed = rule.gamespeed;
            runner->jump = rule.jump;
        }
    }
    // 3. Difficulty.
    difficulty = difficulty_for(seconds, difficulty);
    // 4. The run clock.
    if (runner && isgamesactiavated == 1 && runner->dead == 0 && timer_idle(kClock))
        arm(kClock, engine::kFramesPerSecond);
    // 5. No hat, no layering.
    if (global().equippedhat == kNoHatSprite) global().activehat = 0;
    // 6. Experience becomes rank, one rank a frame, in every room.
    rank_up(global());
    // 7. After a put-on in the wardrobe, only the chosen slot stays marked.
    if (room_name() == kWardrobeRoom) normalise_marks(*this);
    // 8. The ground and menu backdrops scroll with the world.
    gameworldspeedgrass -= gamespeed;
    // 9. Meeting burrowers often enough earns the hidden hat.
    if (hidden_hat_reward(global())) session().keep_progress();
    // 10. The back key asks whether to leave the game.
    if (input().back()) ask_exit_question(*this);
    // 11. The world table's queue and seeds go out when it is time (nothing while the switch is off).
    session().world().step();
}

void control::speed_and_power_rules() {
    player& runner = *game().first<player>();
    if (sausages >= 5) {
        runner.powerupped = 1;
        powerup = kFatPower;
        sausages = 0;
    }
    if (isgamesactiavated == 0) {
        gamespeed = 0;
    } else {
        runner.controltype = powerup == kOwlPower ? "taptofly" : "taptojap";
        const PowerRule& rule = power_rule(powerup);
        gamespeed = rule.gamespeed;
        runner.jump = rule.jump;
        runner.jumpsmax = 1;
        const double d = power_duration(powerup, {mcactus, mowl, mfat});
        if (d > 0 && pcounter >= d) {
            if (powerup == kOwlPower) runner.angle = 0;
            pcounter = 0;
            powerup = kNoPower;
            runner.blink = 0;
        }
        runner.blink = warning_blink(powerup, pcounter, power_duration(powerup, {mcactus, mowl, mfat}), runner.blink);
    }
    if (runner.dead == 1) gamespeed = 0;
}

void control::on_timer(int n) {
    switch (n) {
        case kClock:
            seconds += 1;
            if (powerup == kCactusPower || powerup == kOwlPower || powerup == kFatPower) pcounter += 1;
            break;
        case kCoin:
            coined += 1;
            if (coined > 5) coined = 0;
            break;
        case kCaseRoll: casepseed += 1; break;
        case kMoney:
            fakecash += 1;
            pointmoney -= 1;
            break;
        case kScheduler: scheduler_fire(*this); break;
        case kExperience: addfakeexp += 1; break;
        case kCanStart: canstart = 1; break;
        default: break;
    }
}

void control::on_reply(const engine::AsyncReply& reply) {
    answer_exit_question(*this, reply);
    answer_sell_question(*this, reply);
}

void control::running_music() { running_theme(session(), *this, game().exists<player>()); }

// Each screen's step, at the controller's place in the drawing order: the shop's purchases and its
// case, the wardrobe's slots, the hub's coin and the results' counts.
void control::on_draw_step() {
    const std::string& room = room_name();
    if (room == kShopRoom) shop_step(*this);
    if (room == kWardrobeRoom) wardrobe_step(*this);
    if (room == kHubRoom) hub_step(*this);
    if (room == kRunRoom && !game().exists<player>()) {
        // The frame the run was accounted in is the last its record needs.
        if (WorldClient& world = session().world(); world.playing())
            world.end_run(static_cast<std::int64_t>(global().points), static_cast<std::int64_t>(global().scoreseconds));
        results_step(*this);
    }
}

void control::on_draw() {
    draw_room_backdrop(*this);
    const std::string& room = room_name();
    if (room == kTitleRoom) draw_title(*this);
    if (room == kShopRoom) draw_shop(*this);
    if (room == kWardrobeRoom) draw_wardrobe(*this);
    if (room == kHubRoom) draw_hub(*this);
    if (room == kRunRoom) {
        if (game().exists<player>())
            draw_run_room();
        else {
            draw_results(*this);
            draw_world_rank(*this);
        }
    }
    if (room == kHighscoreRoom) draw_highscores(*this);
    if (room == kWorldRoom) draw_world_table(*this);
}

void control::draw_run_room() const {
    engine::Canvas& c = game().canvas();
    const engine::View& v = game().view();
    if (isgamesactiavated == 0) {
        const engine::Font* f = game().atlas().font(game().display().large ? "scorefont" : "scorefont_mobile");
        if (f) {
            const double mid = v.x + v.w / 2;
            constexpr const char* kTap = "Tap to jump!";
            constexpr const char* kHold = "Hold tap to control jump!";
            c.text(f, mid - f->width(kTap) / 2, v.y + 0.23 * v.h, kTap, kBlack);
            c.text(f, mid - f->width(kHold) / 2, v.y + 0.33 * v.h, kHold, kBlack);
        }
    }
    if (const engine::Font* f = global().Font) {
        const std::string score = number_text(global().points);
        c.text(f, v.x + 0.9 * v.w - f->width(score) / 2, v.y + 0.08 * v.h, score, kWhite);
    }
}
