/*
 * Paints the dialog from back to front, since each shape covers what was drawn before it: scrim,
 * shadow, panel, prompt, field, buttons. draw_dialog sets up a canvas on the renderer's overlay
 * and passes it to the helpers, which build their shapes from rounded and edged. Positions from
 * the layout are already output pixels, while font measures, the scroll and the constants here are
 * view pixels and must be multiplied by the layout's scale. The model is not only read: field
 * updates its scroll.
 */
#include "platform/sdl/dialog_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/font.h"
#include "platform/sdl/sdl_renderer.h"

namespace {
// Half a second on, half off, counted in frames so that the window and a headless picture of
// the same frame agree.
constexpr std::int64_t kBlinkFrames = 30;
// The caret's scaled width is rounded and kept to at least one output pixel: 3 at scale 2, 1 at
// scale 0.5.
constexpr double kCaretWidth = 1.5, kUnderline = 1.5;  // view pixels

// A rectangle with rounded corners, a row of output pixels at a time through the corners.
void rounded(engine::Canvas& c, const DialogRect& r, double radius, int colour, double alpha = 1) {
    // When a border is wider than its radius, edged passes a negative inner radius, which becomes
    // 0 and gives square corners.
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    const int rows = static_cast<int>(std::ceil(radius));
    for (int i = 0; i < rows; ++i) {
        // d is the height of the row's middle above the corner circle's centre. With radius 10,
        // row 0 has d 9.5 and starts about 6.88 pixels in, and row 9 has d 0.5 and starts about
        // 0.01 in. The max below keeps the root real for tiny radii: 0.2 gives d -0.3.
        const double d = radius - (i + 0.5);
        const double inset = radius - std::sqrt(std::max(0.0, radius * radius - d * d));
        c.rect(r.x0 + inset, r.y0 + i, r.x1 - inset, r.y0 + i + 1, colour, alpha);
        c.rect(r.x0 + inset, r.y1 - i - 1, r.x1 - inset, r.y1 - i, colour, alpha);
    }
    c.rect(r.x0, r.y0 + rows, r.x1, r.y1 - rows, colour, alpha);
}

DialogRect inset(const DialogRect& r, double by) { return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by}; }

// An edged shape: the outline colour, and the fill inside it.
void edged(engine::Canvas& c, const DialogRect& r, double radius, double border, int outline, int fill) {
    rounded(c, r, radius, outline);
    // Taking the border off the radius keeps both curves on the same centre, so the outline is
    // equally wide round the corners: radius 12 with border 3 is filled with radius 9.
    rounded(c, inset(r, border), radius - border, fill);
}

void label(engine::Canvas& c, const engine::Font* f, const DialogRect& r, std::string_view text, int colour,
           double scale) {
    if (!f) return;
    // Text 40 wide at scale 1.5 covers 60 pixels, so in a rectangle from 100 to 200 it starts at
    // 120.
    const double x = (r.x0 + r.x1) / 2 - f->width(text) * scale / 2;
    const double y = (r.y0 + r.y1) / 2 - f->line_height * scale / 2;
    c.text(f, std::round(x), std::round(y), text, colour, 1, scale);
}

void field(SdlRenderer& renderer, engine::Canvas& c, DialogModel& m, const DialogStyle& s, const DialogLayout& l,
           std::int64_t frame) {
    edged(c, l.field, l.field_radius, l.border, s.outline, s.field);
    const engine::Font* f = s.field_font;
    if (!f) return;
    // This must come before m.scroll is read below, or the text would be placed by the old scroll.
    keep_caret_in_view(m, s, l);
    const double k = l.scale;
    // Scrolled text ends at the field's padding, not under its edge; the caret may stand just
    // past the last character.
    const double caret_w = std::max(1.0, std::round(kCaretWidth * k));
    renderer.clip_overlay(static_cast<int>(l.text_area.x0), static_cast<int>(l.text_area.y0),
                          static_cast<int>(l.text_area.x1 + caret_w), static_cast<int>(l.text_area.y1));
    // A text area starting at 100, scrolled by 30 at scale 2, puts the start of the text at 40,
    // where the clip hides it.
    const double left = l.text_area.x0 - m.scroll * k;
    const double top = std::round((l.field.y0 + l.field.y1) / 2 - f->line_height * k / 2);
    auto x_of = [&](std::size_t byte) { return left + offset_in_field(m, s, byte) * k; };
    // Spans run either way round: right-to-left text has its start on the right.
    auto span = [&](std::size_t from, std::size_t to, double y0, double y1, int colour) {
        const double a = x_of(from), b = x_of(to);
        c.rect(std::min(a, b), y0, std::max(a, b), y1, colour);
    };
    // Drawn before the text so that the letters stay on top. byte_of turns the model's positions
    // into the byte offsets that x_of expects.
    if (m.has_selection())
        span(m.byte_of(m.selection_start()), m.byte_of(m.selection_end()), top, top + f->line_height * k, s.selection);
    c.text(f, left, top, shown_text(m), s.text, 1, k);
    if (m.composing()) {
        // The composition sits in the shown text from the caret's byte on, so its size in bytes
        // gives the end of the underline.
        const std::size_t at = m.byte_of(m.caret());
        span(at, at + m.composition().size(), top + f->line_height * k - kUnderline * k, top + f->line_height * k,
             s.text);
    }
    // With blink_from 100 the caret is lit for frames 100 to 129, dark for 130 to 159 and lit
    // again at 160. The first test keeps it lit for a frame before blink_from, where the division
    // would go negative.
    const bool lit = frame < m.blink_from || ((frame - m.blink_from) / kBlinkFrames) % 2 == 0;
    if (lit) {
        const double x = std::round(left + caret_offset(m, s) * k);
        c.rect(x, top, x + caret_w, top + f->line_height * k, s.caret);
    }
    // Opens the clip to the whole output again, or the buttons drawn next would be cut to the text
    // area.
    renderer.clip_overlay(0, 0, l.width, l.height);
}

void button(engine::Canvas& c, const DialogStyle& s, const DialogLayout& l, const DialogRect& r, bool pressed,
            int colour, int pressed_colour, int text_colour, std::string_view text) {
    edged(c, r, l.button_radius, l.border, s.outline, pressed ? pressed_colour : colour);
    label(c, s.button_font, r, text, text_colour, l.scale);
}
}  // namespace

void draw_dialog(SdlRenderer& renderer, DialogModel& m, const DialogStyle& s, const DialogLayout& l,
                 std::int64_t frame) {
    engine::Canvas c;
    c.attach(&renderer);
    // The view has the output's own size, so layout coordinates can be drawn as they are.
    c.set_view(0, 0, l.width, l.height);
    renderer.begin_overlay();
    c.rect(0, 0, l.width, l.height, s.scrim, s.scrim_alpha);
    // The shadow is the panel's shape moved down by 4 view pixels, 6 output pixels at scale 1.5;
    // the panel then hides all but its lower edge.
    const double drop = std::round(4 * l.scale);
    rounded(c, {l.panel.x0, l.panel.y0 + drop, l.panel.x1, l.panel.y1 + drop}, l.panel_radius, s.shadow,
            s.shadow_alpha);
    edged(c, l.panel, l.panel_radius, l.border, s.outline, s.panel);
    if (const engine::Font* f = s.prompt_font) {
        double y = l.prompt_top;
        for (const std::string& line : l.prompt_lines) {
            const double x = (l.panel.x0 + l.panel.x1) / 2 - f->width(line) * l.scale / 2;
            c.text(f, std::round(x), std::round(y), line, s.prompt, 1, l.scale);
            y += l.prompt_line;
        }
    }
    const bool text = m.kind() == DialogModel::Kind::text;
    if (text) field(renderer, c, m, s, l, frame);
    using B = DialogModel::Button;
    // Both kinds of dialog share the two buttons, and only the wording differs. A button looks
    // pressed until m.pressed is cleared, even if the pointer has moved off it.
    button(c, s, l, l.cancel, m.pressed == B::cancel, s.cancel, s.cancel_pressed, s.cancel_label,
           text ? s.cancel_text : s.no_text);
    button(c, s, l, l.ok, m.pressed == B::ok, s.ok, s.ok_pressed, s.ok_label, text ? s.ok_text : s.yes_text);
    renderer.end_overlay();
}
