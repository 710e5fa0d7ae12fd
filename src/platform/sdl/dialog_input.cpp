/*
 * Translates SDL events and pointer positions into edits of a DialogModel, and reports when the
 * player has answered. Keys and typing go through event, which hands key presses to key; the
 * pointer goes through press, drag and release in that order. Between those calls, m.pressed
 * remembers the button held and selecting_ whether the press began in the field. Closing the
 * dialog is left to the caller, who acts on the returned DialogAnswer.
 */
#include "platform/sdl/dialog_input.h"

#include <SDL.h>

#include <algorithm>

namespace {
void paste_clipboard(DialogModel& m) {
    // An empty text when there is no clipboard or nothing in it; always ours to free.
    if (char* t = SDL_GetClipboardText()) {
        m.paste(t);
        SDL_free(t);
    }
}
}  // namespace

DialogAnswer DialogInput::event(DialogModel& m, const SDL_Event& ev) {
    const bool text = m.kind() == DialogModel::Kind::text;
    switch (ev.type) {
        case SDL_KEYDOWN: return key(m, ev.key);
        case SDL_TEXTINPUT:
            if (text) m.type(ev.text.text);
            break;
        case SDL_TEXTEDITING:
            // A negative start would become a huge offset when cast to size_t, so -1 is taken as
            // 0.
            if (text) m.compose(ev.edit.text, static_cast<std::size_t>(std::max(ev.edit.start, 0)));
            break;
        default: break;
    }
    return DialogAnswer::none;
}

DialogAnswer DialogInput::key(DialogModel& m, const SDL_KeyboardEvent& e) {
    // While an input method composes, Enter, Escape and the arrows are its own.
    if (m.composing()) return DialogAnswer::none;
    const SDL_Keycode k = e.keysym.sym;
    const bool shift = e.keysym.mod & KMOD_SHIFT, command = e.keysym.mod & (KMOD_CTRL | KMOD_GUI);
    // A held key answers once, not the next dialog as well.
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return e.repeat ? DialogAnswer::none : DialogAnswer::ok;
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return e.repeat ? DialogAnswer::none : DialogAnswer::cancel;
    // Every key still unhandled for a question returns here, so the editing below is reached by
    // text requests alone.
    if (m.kind() == DialogModel::Kind::question)
        return k == SDLK_BACKSPACE && !e.repeat ? DialogAnswer::cancel : DialogAnswer::none;
    // Letters are typed through SDL_TEXTINPUT, so here they matter only as shortcuts with Ctrl or
    // the GUI key.
    switch (k) {
        case SDLK_BACKSPACE: m.backspace(); break;
        case SDLK_DELETE: m.erase_forward(); break;
        case SDLK_LEFT: m.left(shift); break;
        case SDLK_RIGHT: m.right(shift); break;
        case SDLK_HOME: m.home(shift); break;
        case SDLK_END: m.end(shift); break;
        case SDLK_a:
            if (command) m.select_all();
            break;
        case SDLK_c:
            if (command && m.has_selection()) SDL_SetClipboardText(m.selected().c_str());
            break;
        case SDLK_x:
            // Only what reached the clipboard leaves the field.
            if (command && m.has_selection() && SDL_SetClipboardText(m.selected().c_str()) == 0) m.cut();
            break;
        case SDLK_v:
            if (command) paste_clipboard(m);
            break;
        default: break;
    }
    return DialogAnswer::none;
}

void DialogInput::press(DialogModel& m, const DialogStyle& s, const DialogLayout& l, double x, double y, bool extend) {
    switch (spot_at(l, x, y)) {
        // The press only marks the button; the answer waits for release.
        case DialogSpot::ok: m.pressed = DialogModel::Button::ok; break;
        case DialogSpot::cancel: m.pressed = DialogModel::Button::cancel; break;
        case DialogSpot::field:
            // The caret stays put during a composition, and since selecting_ stays unset, a drag
            // that follows does nothing either.
            if (m.composing()) break;
            m.place_caret(caret_at(m, s, l, x), extend);
            selecting_ = true;
            break;
        case DialogSpot::panel:
        case DialogSpot::outside: break;
    }
}

bool DialogInput::drag(DialogModel& m, const DialogStyle& s, const DialogLayout& l, double x, double) {
    // A drag that began on a button or the panel must not select text. Only x counts afterwards,
    // so the pointer may stray above or below the field and go on selecting.
    if (!selecting_) return false;
    m.place_caret(caret_at(m, s, l, x), true);
    return true;
}

DialogAnswer DialogInput::release(DialogModel& m, const DialogLayout& l, double x, double y) {
    // Both marks are cleared before any return, so letting go anywhere ends the press. Going down
    // on OK and up on Cancel gives none.
    selecting_ = false;
    const DialogModel::Button held = m.pressed;
    m.pressed = DialogModel::Button::none;
    const DialogSpot at = spot_at(l, x, y);
    if (held == DialogModel::Button::ok && at == DialogSpot::ok) return DialogAnswer::ok;
    if (held == DialogModel::Button::cancel && at == DialogSpot::cancel) return DialogAnswer::cancel;
    return DialogAnswer::none;
}
