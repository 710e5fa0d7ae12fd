/*
 * Paints the round screen buttons and the on/off switches by laying an icon over a shaded plate.
 * The plain buttons paint plate and icon directly and ignore the frame number, which they take
 * only to fit the common drawer signature. The switches turn the frame into an on/off flag and
 * share one routine, so they differ only in icon and caption.
 */
#include "round_buttons.hpp"

#include <string>
#include <string_view>

#include "icons.hpp"
#include "lettering.hpp"
#include "round_plate.hpp"

namespace artgen {

namespace {

// The disc spans y 4 to 56 and its side adds 4 more, ending at 60, so the 64-pixel frame keeps 4
// pixels free above and below for the outline.
constexpr RoundPlate kButton{{32, 30}, 26, 4};
constexpr double kButtonIcon = 15;
constexpr RoundPlate kSwitch{{48, 37}, 32, 4};
constexpr double kSwitchIcon = 19;
constexpr Point kCaption{48, 84};
constexpr double kCaptionCap = 11;

// The order follows Look's fields, and each plate name needs all four palette entries, "off"
// included.
RoundPlate::Look plate_look(const Palette& p, const std::string& name) {
    return {p[name], p[name + "_light"], p[name + "_shade"], p[name + "_side"]};
}

enum class Icon { kNotes, kSpeaker, kGlobe };

void draw_switch(cairo_t* cr, const ArtContext& art, bool on, Icon icon, std::u32string_view caption) {
    const Palette& p = art.palette;
    const Colour& line = on ? p["outline"] : p["off_line"];
    kSwitch.paint(cr, plate_look(p, on ? "plate_rose" : "off"), line);
    const icons::Ink ink{on ? p["label"] : p["off_light"], line, on ? p["plate_rose"] : p["off"]};
    if (icon == Icon::kNotes)
        icons::notes(cr, kSwitch.centre, kSwitchIcon, ink);
    else if (icon == Icon::kSpeaker)
        icons::speaker(cr, kSwitch.centre, kSwitchIcon, ink, on);
    else
        icons::globe(cr, kSwitch.centre, kSwitchIcon, ink);
    // Drawn after the icon so the bar lies over it; 19 * 1.15 = 21.85 stays inside the plate's
    // radius of 32.
    if (!on) icons::strike(cr, kSwitch.centre, kSwitchIcon * 1.15, p["strike"], p["outline"]);
    // The caption is fitted to the plate's diameter, 64 pixels.
    Lettering(art.fonts.face("DejaVuSans-Bold.ttf"), caption, kCaptionCap, 0.6)
        .fit(2 * kSwitch.radius)
        .paint(cr, kCaption, on ? p["label"] : p["off_label"], line, 1.8, on ? 1.2 : 0);
}

}  // namespace

void draw_options_button(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    kButton.paint(cr, plate_look(p, "plate_amber"), p["outline"]);
    icons::gear(cr, kButton.centre, kButtonIcon, {p["label"], p["outline"], p["plate_amber_shade"]});
}

void draw_social_button(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    kButton.paint(cr, plate_look(p, "plate_teal"), p["outline"]);
    icons::bubble_paw(cr, kButton.centre, kButtonIcon, {p["label"], p["outline"], p["plate_teal_shade"]});
}

void draw_exit_button(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    kButton.paint(cr, plate_look(p, "plate_red"), p["outline"]);
    icons::power(cr, kButton.centre, kButtonIcon, {p["label"], p["outline"], p["plate_red"]});
}

void draw_music_switch(cairo_t* cr, const ArtContext& art, int frame) {
    draw_switch(cr, art, frame == 1, Icon::kNotes, U"MUSIC");
}

void draw_sound_switch(cairo_t* cr, const ArtContext& art, int frame) {
    draw_switch(cr, art, frame == 1, Icon::kSpeaker, U"SOUND");
}

void draw_world_switch(cairo_t* cr, const ArtContext& art, int frame) {
    draw_switch(cr, art, frame == 1, Icon::kGlobe, U"WORLD");
}

}  // namespace artgen
