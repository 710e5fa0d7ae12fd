/*
 * Drives the banner through the engine's ad service: ids are loaded at creation, the service is
 * initialised at game start, and room starts request or remove the banner. Its width is known only
 * from the load notice, so it is centred then.
 */
#include "screens/oloadAds.h"

#include "boot/room_names.h"
#include "engine/dialogs.h"

namespace {
constexpr int kBannerSize = 1;
}

void oloadAds::on_create() {
    persistent = true;
    settings_ = AdSettings::load();
}

void oloadAds::on_game_start() { game().ads().init(settings_.app_id); }

void oloadAds::on_room_start() {
    if (room_name() == kTitleRoom) game().ads().request(settings_.title_unit, kBannerSize, 0, 0);
    // The world table, like the highscore table, has its top row where a banner would stand.
    if (room_name() == kHighscoreRoom || room_name() == kWorldRoom) game().ads().remove();
}

void oloadAds::request_results_banner() { game().ads().request(settings_.results_unit, kBannerSize, 0, 0); }

void oloadAds::on_reply(const engine::AsyncReply& r) {
    if (r.kind != engine::AsyncReply::Kind::ad_notice || r.type != "banner_load" || !r.loaded) return;
    // A 320-wide banner on a 480-wide display goes to x 80.
    game().ads().move((game().display().width - r.width) / 2, 0);
}
