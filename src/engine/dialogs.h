#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DialogBackend;
class ServiceLog;

// The reply to an asynchronous request (a dialog or an advertising notice), delivered to every
// instance between frames.
struct AsyncReply {
    enum class Kind { text, question, ad_notice } kind = Kind::text;
    int id = -1;          // the request's id (dialogs)
    bool ok = false;      // text confirmed, or question answered yes
    std::string text;     // the text of a confirmed text request
    std::string type;     // the ad notice's "type"
    bool loaded = false;  // the ad notice's "loaded"
    double width = 0, height = 0;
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
    bool waiting() const { return !open_.empty(); }
    void answered(int id) { std::erase(open_, id); }

private:
    ServiceLog& log_;
    const std::int64_t& frame_;
    DialogBackend* backend_ = nullptr;
    int next_id_ = 1;
    std::vector<int> open_;
};

}  // namespace engine
