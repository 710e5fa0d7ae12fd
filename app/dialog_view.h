#pragma once
#include "platform/dialog_layout.h"

namespace engine {
class Atlas;
class Game;
}  // namespace engine
class SdlRenderer;

// The game's dialogs over its frame, in the game's own fonts and colours. Both front ends draw
// them through this, so a headless picture shows what the window shows; the window also asks
// it where a press landed.
class DialogView {
public:
    explicit DialogView(const engine::Atlas& atlas);
    const DialogStyle& style() const { return style_; }
    // Laid out on the display, grown with the view as the game's frame is.
    DialogLayout layout(const DialogModel& m, const engine::Game& game) const;
    void draw(SdlRenderer& renderer, DialogModel& m, const engine::Game& game) const;

private:
    DialogStyle style_;
};
