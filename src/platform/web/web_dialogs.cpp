/*
 * Mirrors the game's open request onto the page and turns the page's answer into an InputEvent.
 * follow() compares the open request's id with shown_ and calls the page only when they differ.
 * answer() builds the event by the request's kind, sends it and calls follow() again.
 */
#include "platform/web/web_dialogs.h"

#include <emscripten.h>

namespace {
EM_JS(void, page_show_text, (int id, const char* prompt, const char* text, int max_chars),
      { Module.wd.showText(id, UTF8ToString(prompt), UTF8ToString(text), max_chars); });
EM_JS(void, page_show_question, (int id, const char* prompt), { Module.wd.showQuestion(id, UTF8ToString(prompt)); });
EM_JS(void, page_hide_dialog, (), { Module.wd.hideDialog(); });
}  // namespace

void WebDialogs::follow() {
    DialogModel* m = open_.shown();
    const int id = m ? m->id() : -1;
    if (id == shown_) return;
    shown_ = id;
    if (!m)
        page_hide_dialog();
    else if (m->kind() == DialogModel::Kind::text)
        page_show_text(id, m->prompt().c_str(), m->text().c_str(), m->max_chars());
    else
        page_show_question(id, m->prompt().c_str());
}

void WebDialogs::answer(int id, bool ok, std::string_view text) {
    DialogModel* m = open_.shown();
    // An answer counts only for the request open now; one that arrives late, for another id, is
    // dropped.
    if (!m || m->id() != id) return;
    InputEvent e;
    if (m->kind() == DialogModel::Kind::question) {
        e.type = InputEvent::Type::answer;
        e.yes = ok;
    } else if (ok) {
        // The text as the desktop's field would hold it: control characters dropped, line breaks
        // made spaces, malformed bytes left out, cut at the cap.
        DialogModel typed = *m;
        // With everything selected, the paste replaces the request's starting text; this works on
        // a copy, so the open request keeps its own.
        typed.select_all();
        typed.paste(text);
        e.type = InputEvent::Type::text_ok;
        e.text = typed.text();
    } else {
        e.type = InputEvent::Type::text_cancel;
    }
    send_(e);
    follow();
}

bool WebDialogs::cancel_shown() {
    DialogModel* m = open_.shown();
    if (!m) return false;
    answer(m->id(), false, {});
    return true;
}
