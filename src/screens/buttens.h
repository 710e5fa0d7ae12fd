#pragma once
#include <string>

#include "boot/object.h"
#include "engine/box.h"

// The button kinds, as `piece` holds them; there is no kind 3.
inline constexpr int kPlayButton = 0;  // retry in the run room
inline constexpr int kNameButton = 1;  // enter a name for the highscores
inline constexpr int kTitleButton = 2;
inline constexpr int kHubButton = 4;
inline constexpr int kBackButton = 5;  // back to the hub
inline constexpr int kWardrobeButton = 6;
inline constexpr int kShopButton = 7;
inline constexpr int kPrizeButton = 8;  // OK to a case's prize
inline constexpr int kSellButton = 9;
inline constexpr int kOptionsButton = 10;
inline constexpr int kCodeButton = 11;
inline constexpr int kProfileButton = 12;  // the maker's profile page
inline constexpr int kMusicButton = 13;
inline constexpr int kSoundButton = 14;
inline constexpr int kExitButton = 15;
inline constexpr int kWorldSwitch = 16;       // the world table's switch, in the options room
inline constexpr int kWorldTableButton = 17;  // to the world table, from the hub while the switch is on

// A button. Its kind, `piece`, says how it looks and what a release over it does; the round
// kinds answer on their plate, the title's on its tap area, every other kind where the button
// body lies, whether or not it draws the body. Of overlapping buttons only the top one answers.
class buttens : public Object {
public:
    static constexpr const char* kind_name = "buttens";
    double piece = 0;
    double pressed = 0;
    std::string msg;  // the id of the button's outstanding text request

    void on_create() override;
    void on_update() override;
    void on_timer(int n) override;
    void on_reply(const engine::AsyncReply& reply) override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;
    // Where its face is drawn, at its scale (the title's words have no box of their own).
    engine::Box drawn_box() const;

private:
    bool over(double px, double py) const;
    // Whether a touch at the point is this button's to take: over it and not standing aside.
    bool answers(double px, double py) const;
    // Whether another button that would take a touch at the point is drawn over this one.
    bool covered_at(double px, double py) const;
    // Kinds up to the shop's stand aside while a case is being opened.
    bool stands_aside() const;
    void act();
};

// A button of a kind at a point of the view (fractions of its width and height).
buttens* place_button(engine::Game& game, double piece, double fx, double fy);
