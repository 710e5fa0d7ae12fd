#include "engine/world_table.h"

#include <algorithm>
#include <random>

#include "engine/service_log.h"
#include "engine/services.h"

namespace engine {

// What is sent is the record of a run, with the install's id in it, which is never shown: the
// log says which call went where.
int WorldTable::post(std::string_view path, std::string_view body) {
    const int id = next_id_++;
    waiting_.push_back(id);
    if (log_.active()) {
        log_.begin(frame_, "world").field("call", "post").field("id", id).field("path", path);
        log_.commit();
    }
    if (backend_) backend_->post(id, path, body);
    return id;
}

int WorldTable::get(std::string_view path) {
    const int id = next_id_++;
    waiting_.push_back(id);
    if (log_.active()) {
        log_.begin(frame_, "world").field("call", "get").field("id", id).field("path", path);
        log_.commit();
    }
    if (backend_) backend_->get(id, path);
    return id;
}

int WorldTable::take_oldest() {
    if (waiting_.empty()) return -1;
    const int id = waiting_.front();
    waiting_.erase(waiting_.begin());
    return id;
}

void WorldTable::answered(int id) { waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), id), waiting_.end()); }

std::string WorldTable::fresh_install_id() {
    std::random_device source;
    constexpr const char* kHex = "0123456789abcdef";
    std::string id;
    while (id.size() < 32) {
        const unsigned bits = source();
        for (int k = 0; k < 8 && id.size() < 32; ++k) id += kHex[(bits >> (4 * k)) & 15];
    }
    return id;
}

}  // namespace engine
