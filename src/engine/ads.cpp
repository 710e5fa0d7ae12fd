/*
 * Each call is logged first, if the log is active, and then forwarded unchanged to the backend, if
 * one is attached; neither step depends on the other.
 */
#include "engine/ads.h"

#include "engine/service_log.h"
#include "engine/services.h"

namespace engine {

// The application id is a setting, not something a player perceives: it is not logged.
void Ads::init(std::string_view app_id) {
    if (log_.active()) {
        log_.begin(frame_, "ad").field("call", "init");
        log_.commit();
    }
    if (backend_) backend_->init(app_id);
}

void Ads::request(std::string_view unit, int size, double x, double y) {
    if (log_.active()) {
        // frame_ refers to a counter kept outside, so the record carries the frame current at this
        // call.
        log_.begin(frame_, "ad")
            .field("call", "request")
            .field("unit", unit)
            .field("size", size)
            .field("x", x)
            .field("y", y);
        log_.commit();
    }
    if (backend_) backend_->request(unit, size, x, y);
}

void Ads::move(double x, double y) {
    if (log_.active()) {
        log_.begin(frame_, "ad").field("call", "move").field("x", x).field("y", y);
        log_.commit();
    }
    if (backend_) backend_->move(x, y);
}

void Ads::remove() {
    if (log_.active()) {
        log_.begin(frame_, "ad").field("call", "remove");
        log_.commit();
    }
    // backend_ is null until attach sets it, so without one the call ends here.
    if (backend_) backend_->remove();
}

}  // namespace engine
