#pragma once
#include <cstdint>

#include "platform/dialog_layout.h"

class SdlRenderer;

// Draws the open dialog over the frame just drawn, in the renderer's overlay pass: a scrim that
// dims the game, the panel with its prompt, a text request's field (its selection, its text
// scrolled to show the caret, an input method's composition underlined, the caret blinking by
// the frame count) and the two buttons. Scrolls the field as it draws it.
void draw_dialog(SdlRenderer& renderer, DialogModel& m, const DialogStyle& s, const DialogLayout& l,
                 std::int64_t frame);
