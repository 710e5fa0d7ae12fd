#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The open dialog as a player sees it: the prompt and, for a text request, the text with its
// caret and selection, counted in characters as a player sees them (grapheme clusters: an accent
// goes with its letter, a flag or an emoji family is one character, and the caret never stands
// inside one). The window edits it; the headless runner keeps it as it opened, so a screenshot
// shows what the window shows before a key.
class DialogModel {
public:
    enum class Kind { text, question };
    enum class Button { none, ok, cancel };

    // The default text opens selected with the caret at its end, so typing replaces it.
    static DialogModel text(int id, std::string_view prompt, std::string_view default_text, int max_chars);
    static DialogModel question(int id, std::string_view prompt);

    Kind kind() const { return kind_; }
    int id() const { return id_; }
    const std::string& prompt() const { return prompt_; }
    int max_chars() const { return max_chars_; }  // 0: no cap

    const std::string& text() const { return text_; }
    std::size_t length() const { return edges_.size() - 1; }
    std::size_t caret() const { return caret_; }
    // The selection runs from the anchor to the caret, either way round.
    std::size_t anchor() const { return anchor_; }
    std::size_t selection_start() const { return std::min(caret_, anchor_); }
    std::size_t selection_end() const { return std::max(caret_, anchor_); }
    bool has_selection() const { return caret_ != anchor_; }
    std::string selected() const { return slice(selection_start(), selection_end()); }
    // Characters [from, to) as UTF-8.
    std::string slice(std::size_t from, std::size_t to) const;
    // Where character `at` starts in the UTF-8 text (its length at length()).
    std::size_t byte_of(std::size_t at) const { return edges_[std::min(at, length())]; }

    // Caret moves; with `extend` (Shift) the selection's anchor stays where it is.
    void left(bool extend);
    void right(bool extend);
    void home(bool extend);
    void end(bool extend);
    void place_caret(std::size_t at, bool extend);
    void select_all();

    void backspace();
    void erase_forward();
    // Typed text over the selection: control characters are dropped and the cap cuts it.
    void type(std::string_view utf8);
    // Pasted text, as typed, but line breaks and tabs become spaces.
    void paste(std::string_view utf8);
    // The selection, taken out of the text.
    std::string cut();

    // What an input method is composing, shown at the caret until it commits through type();
    // `cursor` is its own caret within it, in code points as input methods count. Starting a composition takes the
    // selection away.
    void compose(std::string_view utf8, std::size_t cursor);
    bool composing() const { return !composition_.empty(); }
    std::string composition() const;
    std::string composition_head() const;  // the part before its cursor

    // How the field is shown, kept with it so that it holds still from frame to frame: how far
    // its text is scrolled left (in the field font's pixels), the frame the caret's blink
    // counts from, and the button held down.
    double scroll = 0;
    std::int64_t blink_from = 0;
    Button pressed = Button::none;

private:
    // Puts in text already cleaned of controls and malformed bytes.
    void insert(std::string chars);
    void erase(std::size_t from, std::size_t to);
    // The text is replaced; the edges are cut again.
    void set_text(std::string text);

    Kind kind_ = Kind::question;
    int id_ = -1;
    std::string prompt_;
    int max_chars_ = 0;
    std::string text_;
    std::vector<std::size_t> edges_{0};  // where each character starts, and the text's end
    std::size_t caret_ = 0, anchor_ = 0;
    std::string composition_;
    std::size_t composition_cursor_ = 0;  // in characters
};
