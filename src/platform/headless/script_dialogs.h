#pragma once
#include "engine/services.h"

// Dialogs answered by a script: remembers the open request of each kind, so that an answer line
// can reply to it.
class ScriptDialogs : public engine::DialogBackend {
public:
    void text(int id, std::string_view, std::string_view, int) override { open_text_ = id; }
    void question(int id, std::string_view) override { open_question_ = id; }
    // The open request's id, or -1; taking it closes the request.
    int take_text() { return take(open_text_); }
    int take_question() { return take(open_question_); }

private:
    static int take(int& id) {
        const int v = id;
        id = -1;
        return v;
    }
    int open_text_ = -1, open_question_ = -1;
};
