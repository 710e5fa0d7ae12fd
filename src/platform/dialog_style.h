#pragma once
#include <string>

namespace engine {
struct Font;
}

// How the dialog overlay looks. The fonts, colours and words are the front end's to choose (the
// game's own); the overlay's sizes are view pixels, so it grows with the view like the game.
// Colours are blue-green-red integers, as the engine takes them.
struct DialogStyle {
    const engine::Font* prompt_font = nullptr;
    const engine::Font* field_font = nullptr;
    const engine::Font* button_font = nullptr;

    int scrim = 0;
    double scrim_alpha = 0.5;
    int shadow = 0;
    double shadow_alpha = 0.25;
    int panel = 0xFFFFFF;
    int outline = 0;  // the panel's, the field's and the buttons' edges
    int prompt = 0;
    int field = 0xFFFFFF;
    int text = 0;
    int selection = 0xC0C0C0;
    int caret = 0;
    int ok = 0xC0C0C0, ok_pressed = 0x808080, ok_label = 0;
    int cancel = 0xE0E0E0, cancel_pressed = 0xA0A0A0, cancel_label = 0;

    std::string ok_text = "OK", cancel_text = "Cancel", yes_text = "Yes", no_text = "No";
};
