#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/services.h"
#include "platform/dialog_model.h"

// The game's dialogs as the front ends hold them: the open request of each kind, which a script's
// answer line replies to, and which the window shows and edits. A new request of a kind takes
// the place of one still open.
class OpenDialogs : public engine::DialogBackend {
public:
    // The frame a dialog opens in, where its caret's blink starts.
    void set_clock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    void text(int id, std::string_view prompt, std::string_view default_text, int max_chars) override;
    void question(int id, std::string_view prompt) override;
    // The open request's id, or -1; taking it closes the request.
    int take_text() { return take(text_); }
    int take_question() { return take(question_); }
    // The dialog in front of the player: the later of the open ones, or none.
    DialogModel* shown();

private:
    static int take(std::optional<DialogModel>& d);
    std::int64_t now() const { return clock_ ? clock_() : 0; }
    std::optional<DialogModel> text_, question_;
    std::function<std::int64_t()> clock_;
};
