#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json.h"

namespace engine {

// Every call the game makes on a service that a player perceives (sounds, dialogs, rooms, ads,
// links, the end), in order. Kept only when a dump asks for it; a trace sees each entry as it is
// made. Nothing is kept in an ordinary session, so memory stays flat however long it plays.
class ServiceLog {
public:
    void set_keep(bool keep) { keep_ = keep; }
    void set_listener(std::function<void(const std::string&)> fn) { listener_ = std::move(fn); }
    bool active() const { return keep_ || listener_; }

    // Starts an entry for the current frame; add the call's arguments, then commit().
    Json& begin(std::int64_t frame, const char* event);
    void commit();

    const std::vector<std::string>& entries() const { return entries_; }

private:
    bool keep_ = false;
    std::function<void(const std::string&)> listener_;
    std::vector<std::string> entries_;
    Json entry_;
};

}  // namespace engine
