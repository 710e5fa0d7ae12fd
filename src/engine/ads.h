#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

class AdsBackend;
class ServiceLog;

// Banner advertising. Where the platform has none, every call only lands in the log.
class Ads {
public:
    Ads(ServiceLog& log, const std::int64_t& frame) : log_(log), frame_(frame) {}
    void attach(AdsBackend* backend) { backend_ = backend; }

    void init(std::string_view app_id);
    void request(std::string_view unit, int size, double x, double y);
    void move(double x, double y);
    void remove();

private:
    ServiceLog& log_;
    const std::int64_t& frame_;
    AdsBackend* backend_ = nullptr;
};

}  // namespace engine
