#include "platform/dialog_model.h"

#include "engine/graphemes.h"
#include "platform/utf8.h"

namespace {
bool control_character(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// A name or a code is one line: whatever would break it or jump ahead in it is a space.
bool line_break(char32_t c) { return c == '\n' || c == '\r' || c == '\t' || c == 0x2028 || c == 0x2029; }

// Real characters only: malformed bytes and controls are left out.
std::string without_controls(std::u32string chars) {
    std::erase_if(chars, control_character);
    return encode_utf8(chars);
}

std::vector<std::size_t> edges_of(std::string_view text) {
    std::vector<std::size_t> edges{0};
    for (std::size_t i = 0; i < text.size();) edges.push_back(i = engine::cluster_end(text, i));
    return edges;
}
}  // namespace

DialogModel DialogModel::text(int id, std::string_view prompt, std::string_view default_text, int max_chars) {
    DialogModel m;
    m.kind_ = Kind::text;
    m.id_ = id;
    m.prompt_ = prompt;
    m.max_chars_ = std::max(max_chars, 0);
    m.set_text(without_controls(decode_utf8(default_text)));
    m.anchor_ = 0;
    m.caret_ = m.length();
    return m;
}

DialogModel DialogModel::question(int id, std::string_view prompt) {
    DialogModel m;
    m.kind_ = Kind::question;
    m.id_ = id;
    m.prompt_ = prompt;
    return m;
}

void DialogModel::set_text(std::string text) {
    text_ = std::move(text);
    edges_ = edges_of(text_);
}

std::string DialogModel::slice(std::size_t from, std::size_t to) const {
    to = std::min(to, length());
    from = std::min(from, to);
    return text_.substr(edges_[from], edges_[to] - edges_[from]);
}

void DialogModel::place_caret(std::size_t at, bool extend) {
    caret_ = std::min(at, length());
    if (!extend) anchor_ = caret_;
}

// Without Shift an arrow first collapses a selection onto its own side, as text fields do.
void DialogModel::left(bool extend) {
    if (!extend && has_selection()) return place_caret(selection_start(), false);
    // Positions are unsigned: 0 less 1 would wrap, and place_caret would clamp it to the end of
    // the text.
    place_caret(caret_ > 0 ? caret_ - 1 : 0, extend);
}

void DialogModel::right(bool extend) {
    if (!extend && has_selection()) return place_caret(selection_end(), false);
    place_caret(caret_ + 1, extend);
}

void DialogModel::home(bool extend) { place_caret(0, extend); }

void DialogModel::end(bool extend) { place_caret(length(), extend); }

void DialogModel::select_all() {
    anchor_ = 0;
    caret_ = length();
}

void DialogModel::erase(std::size_t from, std::size_t to) {
    set_text(text_.substr(0, edges_[from]) + text_.substr(edges_[to]));
    caret_ = anchor_ = from;
}

void DialogModel::backspace() {
    if (has_selection()) return erase(selection_start(), selection_end());
    if (caret_ > 0) erase(caret_ - 1, caret_);
}

void DialogModel::erase_forward() {
    if (has_selection()) return erase(selection_start(), selection_end());
    if (caret_ < length()) erase(caret_, caret_ + 1);
}

void DialogModel::insert(std::string chars) {
    composition_.clear();
    composition_cursor_ = 0;
    if (has_selection()) erase(selection_start(), selection_end());
    const std::string before = text_.substr(0, edges_[caret_]), after = text_.substr(edges_[caret_]);
    // The cap counts the characters of the whole text: an accent typed after a letter joins it
    // and takes no room, and a typed or pasted run is cut at the last whole character that fits.
    std::vector<std::size_t> cuts = edges_of(chars);
    while (max_chars_ > 0 && cuts.size() > 1 &&
           engine::cluster_count(before + chars.substr(0, cuts.back()) + after) > static_cast<std::size_t>(max_chars_))
        cuts.pop_back();
    const std::string put = chars.substr(0, cuts.back());
    set_text(before + put + after);
    // The caret goes after what was put in, or after the character it joined.
    std::size_t at = 0;
    while (at < length() && edges_[at] < before.size() + put.size()) ++at;
    caret_ = anchor_ = at;
}

void DialogModel::type(std::string_view utf8) { insert(without_controls(decode_utf8(utf8))); }

void DialogModel::paste(std::string_view utf8) {
    std::u32string chars = decode_utf8(utf8);
    // A Windows line end is one break, so it becomes one space.
    std::u32string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') continue;
        out.push_back(line_break(chars[i]) ? U' ' : chars[i]);
    }
    // Controls are stripped only now: line feeds, returns and tabs are controls too, and removing
    // them earlier would join the words around them.
    insert(without_controls(std::move(out)));
}

std::string DialogModel::cut() {
    // Copied before the erase collapses the selection.
    std::string s = selected();
    if (has_selection()) erase(selection_start(), selection_end());
    return s;
}

void DialogModel::compose(std::string_view utf8, std::size_t cursor) {
    composition_ = without_controls(decode_utf8(utf8));
    if (composing() && has_selection()) erase(selection_start(), selection_end());
    composition_cursor_ = std::min(cursor, decode_utf8(composition_).size());
}

std::string DialogModel::composition() const { return composition_; }

std::string DialogModel::composition_head() const {
    return encode_utf8(std::u32string_view(decode_utf8(composition_)).substr(0, composition_cursor_));
}
