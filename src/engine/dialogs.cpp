#include "engine/dialogs.h"

#include "engine/service_log.h"
#include "engine/services.h"

namespace engine {

int Dialogs::text(std::string_view prompt, std::string_view default_text) {
    const int id = next_id_++;
    if (log_.active()) {
        log_.begin(frame_, "dialog").field("kind", "text").field("id", id).field("prompt", prompt).field(
            "default", default_text);
        log_.commit();
    }
    if (backend_) backend_->text(id, prompt, default_text);
    return id;
}

int Dialogs::question(std::string_view prompt) {
    const int id = next_id_++;
    if (log_.active()) {
        log_.begin(frame_, "dialog").field("kind", "question").field("id", id).field("prompt", prompt);
        log_.commit();
    }
    if (backend_) backend_->question(id, prompt);
    return id;
}

}  // namespace engine
