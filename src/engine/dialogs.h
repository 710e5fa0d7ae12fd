#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class DialogBackend;
class ServiceLog;

// The reply to an asynchronous request (a dialog, an advertising notice or the world table's
// server), delivered to every instance between frames.
struct AsyncReply {
    enum class Kind { text, question, ad_notice, world } kind = Kind::text;
    int id = -1;          // the request's id (dialogs, the world table)
    bool ok = false;      // text confirmed, or question answered yes
    std::string text;     // the text of a confirmed text request; the world table's answer
    std::string type;     // the ad notice's "type"
    bool loaded = false;  // the ad notice's "loaded"
    double width = 0, height = 0;
    int status = 0;  // the world table's HTTP status, 0 when no answer came
};

// Text requests and yes/no questions. Neither blocks: the reply arrives later, carrying the id.
class Dialogs {
public:
    Dialogs(ServiceLog& log, const std::int64_t& frame) : log_(log), frame_(frame) {}
    void attach(DialogBackend* backend) { backend_ = backend; }

    // At most `max_chars` characters (code points) may be typed; 0 leaves the length open.
    int text(std::string_view prompt, std::string_view default_text, int max_chars = 0);
    int question(std::string_view prompt);
    // Whether a request is still waiting for its reply (the game hands each reply back here).
    // A front end shows one request of each kind, a new one in place of the last.
    bool waiting() const { return open_text_ >= 0 || open_question_ >= 0; }
    void answered(int id) {
        if (id == open_text_) open_text_ = -1;
        if (id == open_question_) open_question_ = -1;
    }

private:
    ServiceLog& log_;
    const std::int64_t& frame_;
    DialogBackend* backend_ = nullptr;
    int next_id_ = 1;
    int open_text_ = -1, open_question_ = -1;
};

}  // namespace engine
