/*
 * Turns SDL events into InputEvents passed to send_, and tells the caller through Ask what the
 * window itself has to do. handle offers each event to dialog_event first, and only what that
 * declines reaches the game's own switch. Pointer positions on both ways go through to_display, so
 * they come out in display pixels. The mouse button, the jump keys and follow_dialog share
 * touch_down_. follow_dialog compares the open dialog with typing_for_ and typing_rect_ to start,
 * move or stop text input, so it has to run after each frame.
 */
#include "platform/sdl/window_input.h"

#include <algorithm>

namespace {
// Starting from 1 and clamping to at least 1 keeps callers from dividing by zero when a measure
// reports 0 or leaves its arguments alone.
void size_of(const std::function<void(int&, int&)>& measure, int& w, int& h) {
    w = 1;
    h = 1;
    measure(w, h);
    w = std::max(w, 1);
    h = std::max(h, 1);
}
}  // namespace

// With 800 points across and 1600 display pixels, wx = 100 gives 100 * 1600 / 800 = 200. The sizes
// are measured anew on each call, so a resize needs no notice here.
void WindowInput::to_display(double wx, double wy, double& x, double& y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    size_of(geometry_.points, ww, wh);
    size_of(geometry_.pixels, dw, dh);
    x = wx * dw / ww;
    y = wy * dh / wh;
}

void WindowInput::pointer(double wx, double wy, InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    to_display(wx, wy, e.x, e.y);
    send_(e);
}

void WindowInput::send(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    send_(e);
}

// The reply goes through the same path as a script's answer line, so a recording writes the
// line that replays it.
void WindowInput::answer(const DialogModel& m, DialogAnswer a) {
    using T = InputEvent::Type;
    InputEvent e;
    if (m.kind() == DialogModel::Kind::question) {
        e.type = T::answer;
        e.yes = a == DialogAnswer::ok;
    } else {
        e.type = a == DialogAnswer::ok ? T::text_ok : T::text_cancel;
        if (a == DialogAnswer::ok) e.text = m.text();
    }
    send_(e);
}

// F11 stays the window's while a dialog is open.
bool WindowInput::dialog_event(const SDL_Event& ev, std::int64_t frame) {
    DialogModel* m = dialogs_.shown();
    if (!m) return false;
    const DialogLayout l = place_.layout(*m);
    const DialogStyle& s = *place_.style;
    DialogAnswer a = DialogAnswer::none;
    bool acted = true;  // a pointer that only moves leaves the caret's blink alone
    double x = 0, y = 0;
    int fw = 1, fh = 1;
    size_of(geometry_.finger_space, fw, fh);
    switch (ev.type) {
        case SDL_KEYDOWN:
            // Declining the key hands it on to handle, which asks for fullscreen.
            if (ev.key.keysym.sym == SDLK_F11) return false;
            a = dialog_input_.event(*m, ev);
            break;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING: a = dialog_input_.event(*m, ev); break;
        case SDL_KEYUP: acted = false; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A mouse event SDL made up from a touch is dropped, as the finger event itself is
            // handled below; the game does not see it either.
            if (ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) break;
            to_display(ev.button.x, ev.button.y, x, y);
            if (ev.type == SDL_MOUSEBUTTONDOWN)
                dialog_input_.press(*m, s, l, x, y, SDL_GetModState() & KMOD_SHIFT);
            else
                a = dialog_input_.release(*m, l, x, y);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            to_display(ev.motion.x, ev.motion.y, x, y);
            acted = dialog_input_.drag(*m, s, l, x, y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions run from 0 to 1: 0.5 across a finger space of 800 is 400, which
            // to_display then scales like a mouse position.
            to_display(ev.tfinger.x * fw, ev.tfinger.y * fh, x, y);
            if (ev.type == SDL_FINGERDOWN)
                dialog_input_.press(*m, s, l, x, y, false);
            else if (ev.type == SDL_FINGERMOTION)
                acted = dialog_input_.drag(*m, s, l, x, y);
            else
                a = dialog_input_.release(*m, l, x, y);
            break;
        // Window and quit events are not the dialog's, so they still reach handle while it is
        // open.
        default: return false;
    }
    // The caret shows at once after anything the player does, then blinks again.
    if (acted) m->blink_from = frame;
    if (a != DialogAnswer::none) answer(*m, a);
    return true;
}

void WindowInput::follow_dialog() {
    DialogModel* m = dialogs_.shown();
    // The release of a held button or jump key will go to the dialog, so the game gets its up
    // here, once, as the flag is then cleared.
    if (m && touch_down_) {
        send(InputEvent::Type::up);
        touch_down_ = false;
    }
    const int typing = m && m->kind() == DialogModel::Kind::text ? m->id() : -1;
    SDL_Rect r{};
    if (typing >= 0) {
        const DialogRect f = place_.layout(*m).field;
        int ww = 1, wh = 1, dw = 1, dh = 1;
        size_of(geometry_.points, ww, wh);
        size_of(geometry_.pixels, dw, dh);
        // The layout is in display pixels but SDL takes the field in window points, the reverse of
        // to_display: with 1600 pixels over 800 points, x0 = 200 becomes 100.
        const double kx = static_cast<double>(ww) / dw, ky = static_cast<double>(wh) / dh;
        r = {static_cast<int>(f.x0 * kx), static_cast<int>(f.y0 * ky), static_cast<int>(f.width() * kx),
             static_cast<int>(f.height() * ky)};
    }
    const bool moved = r.x != typing_rect_.x || r.y != typing_rect_.y || r.w != typing_rect_.w || r.h != typing_rect_.h;
    // With no text request the id stays -1 and the rectangle zero, so such frames make no SDL call
    // once text input has been stopped.
    if (typing == typing_for_ && !moved) return;
    if (typing < 0) {
        SDL_StopTextInput();
    } else {
        SDL_SetTextInputRect(&r);
        // A field that only moved gets its new rectangle without text input being started again; a
        // request with another id starts it anew.
        if (typing != typing_for_) SDL_StartTextInput();
    }
    typing_for_ = typing;
    typing_rect_ = r;
}

WindowInput::Ask WindowInput::handle(const SDL_Event& ev, std::int64_t frame) {
    using T = InputEvent::Type;
    if (dialog_event(ev, frame)) return Ask::nothing;
    switch (ev.type) {
        case SDL_QUIT: return Ask::quit;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: paused_ = true; break;
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // The game hears of the return, so a run can wait for the player.
                    if (paused_) send(T::returned);
                    // Clearing the flag lets only the first of several such events in a row, say
                    // RESTORED and then FOCUS_GAINED, send returned.
                    paused_ = false;
                    break;
                // A new window surface holds nothing yet; a new size is followed after the events.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: return Ask::repaint;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
                pointer(ev.button.x, ev.button.y, T::down);
                touch_down_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) pointer(ev.motion.x, ev.motion.y, T::move);
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
                pointer(ev.button.x, ev.button.y, T::up);
                touch_down_ = false;
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int fw = 1, fh = 1;
            size_of(geometry_.finger_space, fw, fh);
            const T t = ev.type == SDL_FINGERDOWN ? T::down : ev.type == SDL_FINGERUP ? T::up : T::move;
            pointer(ev.tfinger.x * fw, ev.tfinger.y * fh, t);
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode k = ev.key.keysym.sym;
            if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
                if (!ev.key.repeat) send(T::back);
            } else if (k == SDLK_F11 && !ev.key.repeat) {
                return Ask::fullscreen;
            } else if ((k == SDLK_SPACE || k == SDLK_UP) && !ev.key.repeat && !touch_down_) {
                // Jumping from the keyboard: the first touch point at the pointer.
                int mx = 0, my = 0;
                // The mouse state is in window points like the button events, so pointer converts
                // it the same way.
                SDL_GetMouseState(&mx, &my);
                pointer(mx, my, T::down);
                touch_down_ = true;
            }
            break;
        }
        case SDL_KEYUP: {
            const SDL_Keycode k = ev.key.keysym.sym;
            // While the left button is held, releasing the key leaves the touch down, and the
            // button's own release ends it.
            if ((k == SDLK_SPACE || k == SDLK_UP) && touch_down_ &&
                !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
                send(T::up);
                touch_down_ = false;
            }
            break;
        }
        default: break;
    }
    return Ask::nothing;
}
