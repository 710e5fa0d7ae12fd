/*
 * Turns a dialog's model and an output size into pixel rectangles, then answers presses and caret
 * questions against them. The prompt is wrapped first, because its line count sets the panel's
 * height; the parts are then placed from the top down. Sizes stay in view pixels until multiplied
 * by the scale, while font offsets and the model's scroll stay unscaled. caret_at therefore
 * divides by the scale and adds the scroll that keep_caret_in_view last set.
 */
#include "platform/dialog_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/font.h"
#include "engine/graphemes.h"

namespace {
// View pixels. A button is a finger's width tall at any scale the game is drawn at.
constexpr double kEdge = 16;  // the least room between the panel and the view's edge
constexpr double kPanelWidth = 460;
constexpr double kPad = 20;  // inside the panel
constexpr double kGap = 14;  // between the prompt, the field and the buttons
constexpr double kFieldHeight = 40;
constexpr double kFieldPad = 10;  // between the field's edge and its text
constexpr double kButtonHeight = 36;
constexpr double kButtonGap = 14;
constexpr double kBorder = 2;
constexpr double kPanelRadius = 12, kFieldRadius = 6, kButtonRadius = 9;

// With no font all text measures zero, so the field has nothing to scroll.
double width_of(const engine::Font* f, std::string_view text) { return f ? f->width(text) : 0; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The longest run of whole characters from the start of `word` that fits in `room`, at least one.
std::size_t fitting(const engine::Font* f, std::string_view word, double room) {
    std::size_t end = 0, best = 0;
    while (end < word.size()) {
        // Measures the whole prefix each time, not a sum of characters. The first character is
        // taken unmeasured, so a non-empty word always gives something up and the loop in wrap
        // moves on.
        const std::size_t next = engine::cluster_end(word, end);
        if (best > 0 && width_of(f, word.substr(0, next)) > room) break;
        best = end = next;
    }
    return best;
}

// Greedy wrapping at spaces; a word wider than a line is broken between characters.
std::vector<std::string> wrap(const engine::Font* f, std::string_view text, double room) {
    std::vector<std::string> lines;
    for (std::string_view para = text;;) {
        const std::size_t nl = para.find('\n');
        std::string_view rest = trimmed(para.substr(0, nl));
        std::string line;
        while (!rest.empty()) {
            const std::size_t sp = rest.find(' ');
            std::string_view word = rest.substr(0, sp);
            // Trimming the remainder folds a run of spaces into the single one put back when words
            // are joined.
            rest = sp == std::string_view::npos ? std::string_view{} : trimmed(rest.substr(sp));
            const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (width_of(f, joined) <= room) {
                line = joined;
                continue;
            }
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            while (width_of(f, word) > room) {
                const std::size_t n = fitting(f, word, room);
                lines.emplace_back(word.substr(0, n));
                word.remove_prefix(n);
            }
            // The tail of a broken word stays open as the current line, so the next word may still
            // join it.
            line = std::string(word);
        }
        // A blank paragraph adds no line unless it comes first: "a\n\nb" gives two lines, and an
        // empty prompt gives one empty line.
        if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
        if (nl == std::string_view::npos) break;
        para.remove_prefix(nl + 1);
    }
    return lines;
}

double line_of(const engine::Font* f) { return f ? f->line_height : 0; }
}  // namespace

DialogLayout lay_out_dialog(const DialogModel& m, const DialogStyle& s, int out_w, int out_h, double scale) {
    DialogLayout l;
    // The scale is a divisor here and in caret_at, so zero or less becomes 1.
    l.scale = scale > 0 ? scale : 1;
    l.width = out_w;
    l.height = out_h;
    const double k = l.scale;
    const double view_w = out_w / k;
    // An output 800 wide at scale 2 is 400 view pixels, so the panel shrinks to 368 and the prompt
    // wraps at 328.
    const double panel_w = std::min(kPanelWidth, view_w - 2 * kEdge);
    l.prompt_lines = wrap(s.prompt_font, m.prompt(), panel_w - 2 * kPad);
    const double prompt_h = static_cast<double>(l.prompt_lines.size()) * line_of(s.prompt_font);
    const bool text = m.kind() == DialogModel::Kind::text;
    const double panel_h = kPad + prompt_h + kGap + (text ? kFieldHeight + kGap : 0) + kButtonHeight + kPad;

    auto px = [](double v) { return std::round(v); };
    const double x0 = px((out_w - panel_w * k) / 2), y0 = px((out_h - panel_h * k) / 2);
    l.panel = {x0, y0, x0 + px(panel_w * k), y0 + px(panel_h * k)};
    l.border = std::max(1.0, px(kBorder * k));
    l.panel_radius = px(kPanelRadius * k);
    l.field_radius = px(kFieldRadius * k);
    l.button_radius = px(kButtonRadius * k);
    // Left unrounded, since the room below comes from the whole prompt's height and rounded steps
    // would drift from it.
    l.prompt_line = line_of(s.prompt_font) * k;
    l.prompt_top = px(y0 + kPad * k);

    const double inner0 = px(x0 + kPad * k), inner1 = l.panel.x1 - px(kPad * k);
    double y = l.prompt_top + px(prompt_h * k) + px(kGap * k);
    // For a question the field stays all zeros, a rectangle that contains no point, so spot_at
    // cannot answer field.
    if (text) {
        l.field = {inner0, y, inner1, y + px(kFieldHeight * k)};
        const double pad = px(kFieldPad * k);
        l.text_area = {l.field.x0 + pad, l.field.y0 + l.border, l.field.x1 - pad, l.field.y1 - l.border};
        y = l.field.y1 + px(kGap * k);
    }
    // Each button is measured from its own side, so rounding lands in the gap between them.
    const double half = px((inner1 - inner0 - kButtonGap * k) / 2);
    const double button_h = px(kButtonHeight * k);
    l.cancel = {inner0, y, inner0 + half, y + button_h};
    l.ok = {inner1 - half, y, inner1, y + button_h};
    return l;
}

DialogSpot spot_at(const DialogLayout& l, double x, double y) {
    // The panel encloses the other parts, so it is tested after them.
    if (l.ok.contains(x, y)) return DialogSpot::ok;
    if (l.cancel.contains(x, y)) return DialogSpot::cancel;
    if (l.field.contains(x, y)) return DialogSpot::field;
    if (l.panel.contains(x, y)) return DialogSpot::panel;
    return DialogSpot::outside;
}

std::string shown_text(const DialogModel& m) {
    return m.slice(0, m.caret()) + m.composition() + m.slice(m.caret(), m.length());
}

double offset_in_field(const DialogModel& m, const DialogStyle& s, std::size_t at) {
    return s.field_font ? s.field_font->offset(shown_text(m), at) : 0;
}

double caret_offset(const DialogModel& m, const DialogStyle& s) {
    // The shown text matches the model's up to the caret, so adding the head's bytes lands inside
    // the composition.
    return offset_in_field(m, s, m.byte_of(m.caret()) + m.composition_head().size());
}

std::size_t caret_at(const DialogModel& m, const DialogStyle& s, const DialogLayout& l, double x) {
    const double at = (x - l.text_area.x0) / l.scale + m.scroll;
    std::size_t best = 0;
    double best_gap = std::abs(offset_in_field(m, s, 0) - at);
    // Tries every boundary because offsets need not grow with the index in right-to-left text; a
    // tie keeps the earlier one.
    for (std::size_t i = 1; i <= m.length(); ++i) {
        const double gap = std::abs(offset_in_field(m, s, m.byte_of(i)) - at);
        if (gap < best_gap) best = i, best_gap = gap;
    }
    return best;
}

void keep_caret_in_view(DialogModel& m, const DialogStyle& s, const DialogLayout& l) {
    const double room = l.text_area.width() / l.scale;
    const double total = width_of(s.field_font, shown_text(m));
    const double caret = caret_offset(m, s);
    if (caret - m.scroll > room) m.scroll = caret - room;
    if (caret < m.scroll) m.scroll = caret;
    // Pulls the text back after a deletion: scrolled to 80 with room 100, a text now 120 wide goes
    // back to 20. The inner max keeps the bounds in the order std::clamp requires.
    m.scroll = std::clamp(m.scroll, 0.0, std::max(0.0, total - room));
}
