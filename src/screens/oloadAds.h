#pragma once
#include "boot/object.h"
#include "screens/ad_settings.h"

// The advertising agent: lives for the whole process, asks for the title banner, hides the
// banner in the highscore room and centres every banner that loads at the top of the display.
class oloadAds : public Object {
public:
    static constexpr const char* kind_name = "oloadAds";

    void on_create() override;
    void on_game_start() override;
    void on_room_start() override;
    void on_reply(const engine::AsyncReply& reply) override;
    void on_draw() override {}

    // The results banner, asked for at a run's end and when leaving the highscore room.
    void request_results_banner();

private:
    AdSettings settings_;
};
