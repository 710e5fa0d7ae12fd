/*
 * Builds entries in one reused writer: begin() clears it, the caller adds fields, and commit()
 * closes and delivers the text.
 */
#include "engine/service_log.h"

namespace engine {

Json& ServiceLog::begin(std::int64_t frame, const char* event) {
    entry_.clear();
    entry_.begin_object().field("frame", static_cast<double>(frame)).field("event", event);
    return entry_;
}

void ServiceLog::commit() {
    entry_.end_object();
    if (listener_) listener_(entry_.str());
    if (keep_) entries_.push_back(entry_.str());
}

}  // namespace engine
