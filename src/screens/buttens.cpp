/*
 * Runs every button of the game from one class, with the number in `piece` choosing the look, the
 * touch area and the action. Each update tests the pointer against the button's own area and
 * against buttons drawn over it, and a release that passes leads to the action: a room change, a
 * question, a switch or a text request. Replies to requests come back later and are handed on by
 * kind. While a case is being opened, the lower kinds neither draw nor act.
 */
#include "screens/buttens.h"

#include <cmath>

#include "boot/colours.h"
#include "boot/question.h"
#include "boot/room_names.h"
#include "boot/room_state.h"
#include "engine/json.h"
#include "hats/redeem_codes.h"
#include "screens/music.h"
#include "screens/name_dialog.h"
#include "screens/oloadAds.h"
#include "screens/profile_link.h"
#include "screens/world_switch.h"

namespace {
constexpr int kBlinkFrames = 30;
constexpr int kReadyPriority = 18;

// How each kind looks: the button body with a label over it, or a sprite of its own.
enum class Face { title, labelled, icon, music_switch, sound_switch, world_switch, sell };
// Where a round button's plate lies, in its sprite's pixels: the disc and the side under it,
// taken together as one circle about a point below (or above) the origin. The switches'
// captions under their plates are no part of it.
struct Plate {
    double dy = 0, radius = 0;  // a radius of 0: the kind answers on the button body's box
};
// The switches' circle is centred 9 sprite pixels above the origin, the icons' on the origin
// itself.
constexpr Plate kIconPlate{0, 28}, kSwitchPlate{-9, 34};
struct Look {
    double piece;
    Face face;
    const char* sprite;  // the label sheet's frame comes from `frame` for labelled kinds
    int frame;
    Plate plate;
};
// Looked up by `piece`, so the order of rows is free. A kind without a row draws nothing and has
// an empty drawn box, so a new kind needs one here as well as a case in act().
constexpr Look kLooks[] = {
    {kPlayButton, Face::labelled, "s_button_texts", 0, {}},
    {kNameButton, Face::labelled, "s_button_texts", 4, {}},
    {kTitleButton, Face::title, nullptr, 0, {}},
    {kHubButton, Face::labelled, "s_button_texts", 5, {}},
    {kBackButton, Face::labelled, "s_button_texts", 1, {}},
    {kWardrobeButton, Face::labelled, "s_button_texts", 6, {}},
    {kShopButton, Face::labelled, "s_button_texts", 7, {}},
    {kPrizeButton, Face::labelled, "s_button_texts", 8, {}},
    {kSellButton, Face::sell, "s_sell_btn", 0, {}},
    {kOptionsButton, Face::icon, "s_options", 0, kIconPlate},
    {kCodeButton, Face::labelled, "s_button_texts", 9, {}},
    {kProfileButton, Face::icon, "s_twitter", 0, kIconPlate},
    {kMusicButton, Face::music_switch, "s_music_onoff", 0, kSwitchPlate},
    {kSoundButton, Face::sound_switch, "s_sound_onoff", 0, kSwitchPlate},
    {kExitButton, Face::icon, "s_exitbtn", 0, kIconPlate},
    {kWorldSwitch, Face::world_switch, "s_world_onoff", 0, kSwitchPlate},
    {kWorldTableButton, Face::labelled, "s_button_texts", 10, {}},
};
constexpr int kRetryLabel = 2;

// Null for a kind not in the table; callers must check. Comparing doubles exactly works because
// the kinds are small whole numbers.
const Look* look_of(double piece) {
    for (const Look& l : kLooks)
        if (l.piece == piece) return &l;
    return nullptr;
}
}  // namespace

// The kind is set only after create() returns, so nothing that runs inside create() can depend on
// it; on_create() sets up only what all kinds share.
buttens* place_button(engine::Game& game, double piece, double fx, double fy) {
    const engine::View& v = game.view();
    buttens* b = game.create<buttens>(v.across(fx), v.down(fy));
    b->piece = piece;
    return b;
}

void buttens::on_create() {
    sprite = sprite_named("s_button_new");
    frame_speed = 0;
    // Buttons stand in front of the controller's screens.
    depth = -2000;
}

// Plates are tested as circles that scale with the button: a switch at y 200 and scale 0.5 has its
// centre at 200 - 4.5 = 195.5 and a radius of 17. Comparing squares avoids a root. Kinds without a
// plate fall through to a box test, which an absent sprite fails.
bool buttens::over(double px, double py) const {
    const Look* look = look_of(piece);
    if (look && look->plate.radius > 0) {
        const double r = look->plate.radius * std::abs(scale_x);
        const double dx = px - x, dy = py - (y + look->plate.dy * std::abs(scale_y));
        return dx * dx + dy * dy <= r * r;
    }
    const engine::Sprite* area = piece == kTitleButton ? sprite_named("taparea") : sprite;
    if (!area) return false;
    const engine::Box b = area->box(0, x, y, scale_x, scale_y, angle);
    // Left and top edges count, right and bottom do not, so two boxes that share an edge never
    // both claim a point on it.
    return px >= b.left && px < b.right && py >= b.top && py < b.bottom;
}

bool buttens::answers(double px, double py) const { return over(px, py) && !stands_aside(); }

// Smaller depth is drawn later, and at equal depth the higher id is. With distinct ids one of any
// two buttons is therefore on top, and a shared point goes to just that one. Asking answers()
// rather than over() keeps a button that stands aside from blocking those beneath it.
bool buttens::covered_at(double px, double py) const {
    for (const engine::Instance* i : game().of_kind(engine::kind_of<buttens>())) {
        if (i == this || !i->alive()) continue;
        const bool drawn_later = i->depth < depth || (i->depth == depth && i->id() > id());
        if (drawn_later && static_cast<const buttens*>(i)->answers(px, py)) return true;
    }
    return false;
}

bool buttens::stands_aside() const {
    const RoomState* c = controller();
    // Relies on the numbering: kinds 0 to 7 step aside, while the prize button, 8, stays usable to
    // end the opening. A new kind's number decides which group it joins.
    return piece <= kShopButton && c && c->caseopening != 0;
}

void buttens::on_update() {
    // Taken before the input is read, so the pressed look appears one update after the press.
    frame = pressed;
    // Re-armed only once it has run out; arming it on every update would keep pushing the blink
    // back.
    if (piece == kTitleButton && timer_idle(0)) arm(0, kBlinkFrames);
    sprite = sprite_named("s_button_new");

    const engine::Input& in = input();
    // Where buttons overlap, a touch is only the one drawn on top's.
    const bool on_me = over(in.x(), in.y()) && !covered_at(in.x(), in.y());
    if (in.pressed() && on_me) pressed = 1;
    if (in.released()) {
        // Cleared on any release, even one elsewhere, so a button cannot stay down after the
        // finger slides off it.
        pressed = 0;
        // The pointer's place at the release decides, so sliding off before letting go cancels the
        // tap. Keep this last: the action may destroy the button.
        if (on_me && !stands_aside()) act();
    }
}

void buttens::act() {
    RoomState* c = controller();
    const std::string& room = room_name();
    switch (static_cast<int>(piece)) {
        case kPlayButton:
            if (room == kRunRoom) {
                game().restart_room();
                break;
            }
            sfx("sfx_ready", kReadyPriority);
            // Entering the highscore room removed the banner, so leaving it by this button or the
            // hub's asks for a new one.
            if (room == kHighscoreRoom)
                if (oloadAds* ads = game().first<oloadAds>()) ads->request_results_banner();
            game().goto_room(kRunRoom);
            break;
        case kNameButton: ask_name(*this); break;
        case kTitleButton:
            if (const engine::RoomDef* next = game().room_after(kTitleRoom)) game().goto_room(next->name);
            break;
        case kHubButton:
            if (room == kHighscoreRoom)
                if (oloadAds* ads = game().first<oloadAds>()) ads->request_results_banner();
            game().goto_room(kHubRoom);
            break;
        case kBackButton:
            // From any other room the tap does nothing.
            if (room == kWardrobeRoom || room == kShopRoom || room == kOptionsRoom || room == kWorldRoom)
                game().goto_room(kHubRoom);
            break;
        case kWardrobeButton: game().goto_room(kWardrobeRoom); break;
        case kShopButton: game().goto_room(kShopRoom); break;
        case kPrizeButton:
            if (c) {
                // Zero lets the kinds that stood aside draw and answer again.
                c->caseopening = 0;
                c->casepseed = 0;
            }
            destroy();
            break;
        case kSellButton:
            // The same test as in on_draw(), so the button acts only while it shows its label.
            if (c && global().activehat > 0.5) ask_sell_question(*c);
            break;
        case kOptionsButton: game().goto_room(kOptionsRoom); break;
        case kCodeButton: ask_code(game(), msg); break;
        case kProfileButton: game().open_url(profile_link()); break;
        case kMusicButton: switch_music(session()); break;
        case kSoundButton: switch_sound(session()); break;
        case kExitButton:
            if (c) ask_exit_question(*c);
            break;
        case kWorldSwitch: tap_world_switch(*this); break;
        case kWorldTableButton: game().goto_room(kWorldRoom); break;
        default: break;
    }
}

void buttens::on_reply(const engine::AsyncReply& reply) {
    // The kind picks the handler; `msg` then lets answer_name() tell this button's own reply from
    // others.
    if (piece == kNameButton) answer_name(*this, reply);
    if (piece == kCodeButton) answer_code(game(), msg, reply);
    if (piece == kWorldSwitch) answer_world_switch(*this, reply);
}

void buttens::on_timer(int n) {
    // With a 30-frame timer the title's words show for 30 frames and hide for 30.
    if (n == 0) visible = !visible;
}

void buttens::on_draw() {
    const Look* look = look_of(piece);
    if (!look || stands_aside()) return;
    engine::Canvas& canvas = game().canvas();
    const Globals& g = global();
    switch (look->face) {
        case Face::title:
            if (const engine::Font* f = game().atlas().font("scorefont")) {
                // Centred by hand: words 200 wide at x 240 start at 140.
                constexpr const char* kText = "- TAP to start -";
                canvas.text(f, x - f->width(kText) / 2, y, kText, kBlack);
            }
            break;
        case Face::labelled: {
            // In the run room the play button restarts the room, so it wears label 2 in place of
            // its table frame 0.
            const int label = piece == kPlayButton && room_name() == kRunRoom ? kRetryLabel : look->frame;
            canvas.sprite(sprite, frame, x, y, scale_x, scale_y);
            canvas.sprite(sprite_named(look->sprite), label, x, y, scale_x, scale_y);
            break;
        }
        case Face::icon: canvas.sprite(sprite_named(look->sprite), look->frame, x, y, scale_x, scale_y); break;
        // The setting itself is the frame number, so it must stay 0 or 1, as switch_music() leaves
        // it.
        case Face::music_switch: canvas.sprite(sprite_named(look->sprite), g.music, x, y, scale_x, scale_y); break;
        case Face::sound_switch: canvas.sprite(sprite_named(look->sprite), g.audio, x, y, scale_x, scale_y); break;
        case Face::world_switch:
            canvas.sprite(sprite_named(look->sprite), session().world().on() ? 1 : 0, x, y, scale_x, scale_y);
            break;
        case Face::sell:
            if (g.activehat > 0.5) {
                canvas.sprite(sprite_named("s_sell_btn"), 0, x, y, scale_x, scale_y);
                canvas.sprite(sprite_named("s_sell_font"), 0, x, y, scale_x, scale_y);
            } else {
                canvas.sprite(sprite_named("s_sell_btn"), 1, x, y, scale_x, scale_y);
            }
            break;
    }
}

engine::Box buttens::drawn_box() const {
    const Look* look = look_of(piece);
    // Labelled kinds are measured by the button body, not by the label over it. The title and
    // unknown kinds give an empty box at their position, which has no width for a layout to allow
    // for.
    const engine::Sprite* face = !look || look->face == Face::title ? nullptr
                                 : look->face == Face::labelled     ? sprite_named("s_button_new")
                                                                    : sprite_named(look->sprite);
    if (!face) return {x, y, x, y};
    return face->box(0, x, y, scale_x, scale_y, 0);
}

void buttens::write_fields(engine::Json& j) const {
    j.field("piece", piece).field("pressed", pressed).field("msg", msg);
}
