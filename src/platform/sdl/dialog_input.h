#pragma once
#include "platform/dialog_layout.h"

union SDL_Event;
struct SDL_KeyboardEvent;

enum class DialogAnswer { none, ok, cancel };

// What the player's keys, typing and presses do to the open dialog in the window. Enter is OK
// (Yes) and Escape or the back key Cancel (No); Backspace, the game's other back key, is No to
// a question. The rest edits a text request's field.
class DialogInput {
public:
    // A key, typed text or an input method's composition; any other event is not the dialog's.
    DialogAnswer event(DialogModel& m, const SDL_Event& ev);
    // The pointer (a mouse button or a finger) at output pixel (x, y). A button answers when it
    // is let go over the button it went down on; in the field the caret follows the pointer,
    // selecting while it is held (or from where the caret was, with Shift).
    void press(DialogModel& m, const DialogStyle& s, const DialogLayout& l, double x, double y, bool extend);
    // True when the drag moved the caret.
    bool drag(DialogModel& m, const DialogStyle& s, const DialogLayout& l, double x, double y);
    DialogAnswer release(DialogModel& m, const DialogLayout& l, double x, double y);

private:
    DialogAnswer key(DialogModel& m, const SDL_KeyboardEvent& e);
    bool selecting_ = false;
};
