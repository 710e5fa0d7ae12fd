/*
 * Numbers each request, remembers it as the open one of its kind, logs it while the log is active
 * and passes it to the backend if one is attached.
 */
#include "engine/dialogs.h"

#include "engine/service_log.h"
#include "engine/services.h"

namespace engine {

int Dialogs::text(std::string_view prompt, std::string_view default_text, int max_chars) {
    const int id = next_id_++;
    open_text_ = id;
    // A negative cap becomes 0, meaning no limit.
    max_chars = max_chars > 0 ? max_chars : 0;
    if (log_.active()) {
        Json& entry = log_.begin(frame_, "dialog")
                          .field("kind", "text")
                          .field("id", id)
                          .field("prompt", prompt)
                          .field("default", default_text);
        // Only a real cap is written, so the logs of uncapped requests read as they always did.
        if (max_chars > 0) entry.field("max", max_chars);
        log_.commit();
    }
    // The open id is set before this call, so even a reply given during it would match in
    // answered().
    if (backend_) backend_->text(id, prompt, default_text, max_chars);
    return id;
}

int Dialogs::question(std::string_view prompt) {
    const int id = next_id_++;
    open_question_ = id;
    if (log_.active()) {
        log_.begin(frame_, "dialog").field("kind", "question").field("id", id).field("prompt", prompt);
        log_.commit();
    }
    if (backend_) backend_->question(id, prompt);
    return id;
}

}  // namespace engine
