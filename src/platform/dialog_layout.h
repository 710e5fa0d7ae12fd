#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/dialog_model.h"
#include "platform/dialog_style.h"

struct DialogRect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
    bool contains(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Where one dialog's parts land on an output, in output pixels, whole ones so that edges are
// crisp: the panel in the middle, the prompt's lines, the field (a text request's only) and the
// buttons, Cancel or No on the left and OK or Yes on the right.
struct DialogLayout {
    double scale = 1;  // output pixels per view pixel
    int width = 0, height = 0;
    DialogRect panel, field, text_area, cancel, ok;
    double border = 1, panel_radius = 0, field_radius = 0, button_radius = 0;
    std::vector<std::string> prompt_lines;
    double prompt_top = 0, prompt_line = 0;
};

// `scale` is the output's pixels per view pixel, as the game's own frame is drawn.
DialogLayout lay_out_dialog(const DialogModel& m, const DialogStyle& s, int out_w, int out_h, double scale);

// What a press at output pixel (x, y) lands on.
enum class DialogSpot { outside, panel, field, cancel, ok };
DialogSpot spot_at(const DialogLayout& l, double x, double y);

// The field's text as it is drawn: an input method's composition stands at the caret.
std::string shown_text(const DialogModel& m);
// Where the pen stands at byte `at` of the field's shown text, from its left edge, in the field
// font's pixels: in right-to-left text the first character's edge is on the right.
double offset_in_field(const DialogModel& m, const DialogStyle& s, std::size_t at);
// The caret's distance from the left of the field's text, in the field font's pixels.
double caret_offset(const DialogModel& m, const DialogStyle& s);
// The character boundary nearest to output column x in the field.
std::size_t caret_at(const DialogModel& m, const DialogStyle& s, const DialogLayout& l, double x);
// Scrolls the field just enough to show the caret, and never past the end of its text.
void keep_caret_in_view(DialogModel& m, const DialogStyle& s, const DialogLayout& l);
