/*
 * Asks the player for a code and trades a right one for a hat, once per code. ask_code() leaves
 * the dialog's id as text in msg, which must reach answer_code() unchanged, for only a reply with
 * that id is taken. Each code has its own flag in Globals, nonzero once spent.
 */
#include "hats/redeem_codes.h"

#include <string>
#include <string_view>

#include "boot/session.h"
#include "engine/dialogs.h"
#include "engine/random.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"

namespace {
// Below zero, so it can never equal a hat's id.
constexpr double kGift = -1;  // the code that draws its hat
struct Code {
    std::string_view text;
    double hat;
    double Globals::*used;
};
constexpr Code kCodes[] = {
    {"velmorath", 34, &Globals::quillmar},           {"trundavo", 35, &Globals::zorvel},
    {"glimcup4812", 20, &Globals::freehat},          {"zemb", 56, &Globals::bandaid},
    {"!moonrakes_tusk", kGift, &Globals::randombox},
};
constexpr int kGrantSoundPriority = 15;
}  // namespace

void ask_code(engine::Game& game, std::string& msg) {
    msg = std::to_string(game.dialogs().text("Insert your code here:", "Not giving you hints, buddy."));
}

void answer_code(engine::Game& game, const std::string& msg, const engine::AsyncReply& reply) {
    if (reply.kind != engine::AsyncReply::Kind::text || msg != std::to_string(reply.id) || !reply.ok) return;
    Globals& g = Session::of(game).globals();
    for (const Code& c : kCodes) {
        // The text must match exactly, capitals included, and a spent code is passed over like a
        // wrong one.
        if (reply.text != c.text || g.*c.used != 0) continue;
        grant_hat(g, c.hat == kGift ? random_gift(game.random()) : c.hat);
        // The grant is heard whatever the sound switch says.
        game.audio().play("sfx_point01", kGrantSoundPriority);
        g.*c.used = 1;
        // Used up, with its hat or without one (every slot taken), for good.
        Session::of(game).keep_progress();
        return;
    }
}

double random_gift(engine::Random& random) {
    for (;;) {
        double hat = random.integer(kHatCount - 1);
        if (hat == kHatOfTime || hat == kHiddenHat || hat == kCodeOnlyHat) hat = kFallbackHat;
        // Only 0 is drawn again; hat 22 stands for draws of 20, 21, 22 and 35.
        if (hat != 0) return hat;
    }
}
