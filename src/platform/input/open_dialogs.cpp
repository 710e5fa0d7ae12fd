#include "platform/input/open_dialogs.h"

void OpenDialogs::text(int id, std::string_view prompt, std::string_view default_text, int max_chars) {
    text_ = DialogModel::text(id, prompt, default_text, max_chars);
    text_->blink_from = now();
}

void OpenDialogs::question(int id, std::string_view prompt) {
    question_ = DialogModel::question(id, prompt);
    question_->blink_from = now();
}

int OpenDialogs::take(std::optional<DialogModel>& d) {
    const int id = d ? d->id() : -1;
    d.reset();
    return id;
}

// Request ids grow with every request of either kind, so the larger one came last.
DialogModel* OpenDialogs::shown() {
    if (text_ && question_) return text_->id() > question_->id() ? &*text_ : &*question_;
    if (text_) return &*text_;
    if (question_) return &*question_;
    return nullptr;
}
