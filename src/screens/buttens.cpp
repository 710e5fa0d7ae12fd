#include "screens/buttens.h"

#include "engine/json.h"
#include "control/control.h"

namespace {
constexpr double kTitle = 2;  // "- TAP to start -"
constexpr int kBlinkFrames = 30;
constexpr int kColourBlack = 0;
}  // namespace

void buttens::on_create() {
    sprite = sprite_named("s_button_new");
    frame_speed = 0;
    // Buttons stand in front of the controller's screens.
    depth = -2000;
}

// The title's touch area is its mask; every other kind answers where its button sprite lies.
bool buttens::over(double px, double py) const {
    const engine::Sprite* area = piece == kTitle ? sprite_named("taparea") : sprite;
    if (!area) return false;
    const engine::Box b = area->box(0, x, y, scale_x, scale_y, angle);
    return px >= b.left && px < b.right && py >= b.top && py < b.bottom;
}

void buttens::on_update() {
    frame = pressed;
    if (piece == kTitle && timer_idle(0)) arm(0, kBlinkFrames);
    sprite = sprite_named("s_button_new");

    const engine::Input& in = input();
    const bool on_me = over(in.x(), in.y());
    if (in.pressed() && on_me) pressed = 1;
    if (in.released()) {
        pressed = 0;
        if (on_me) act();
    }
}

void buttens::act() {
    const control* c = ctrl();
    if (piece <= 7 && c && c->caseopening != 0) return;
    if (piece == kTitle) {
        if (const engine::RoomDef* next = game().room_after("rm_menu")) game().goto_room(next->name);
    }
}

void buttens::on_timer(int n) {
    if (n == 0) visible = !visible;
}

void buttens::on_draw() {
    if (piece == kTitle) {
        const engine::Font* f = game().atlas().font("scorefont");
        if (!f) return;
        constexpr const char* kText = "- TAP to start -";
        game().canvas().text(f, x - f->width(kText) / 2, y, kText, kColourBlack);
    }
}

void buttens::write_fields(engine::Json& j) const {
    j.field("piece", piece).field("pressed", pressed).field("msg", msg);
}
