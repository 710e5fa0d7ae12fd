/*
 * Limits requests per key with buckets that refill by the time passed since their last use, worked
 * out when a key is seen again, so no timer is needed. One mutex guards them all, and take()
 * itself sweeps out full buckets about once a minute.
 */
#include "app/server/rate_limits.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr auto kSweepEvery = std::chrono::seconds(60);
}  // namespace

bool RateLimits::take(std::string_view key, Clock::time_point now, int& retry_after) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (now - swept_ > kSweepEvery) forget_idle(now);
    auto [it, fresh] = buckets_.try_emplace(std::string(key));
    Bucket& b = it->second;
    const double per_second = per_minute_ / 60.0;
    if (fresh) {
        b.left = per_minute_;
    } else {
        const double idle = std::chrono::duration<double>(now - b.at).count();
        b.left = std::min<double>(per_minute_, b.left + idle * per_second);
    }
    b.at = now;
    if (b.left >= 1) {
        b.left -= 1;
        return true;
    }
    // At 30 a minute a bucket gains 0.5 a second; with 0.2 left, 0.8 is lacking, which takes 1.6
    // seconds, rounded up to 2.
    retry_after = std::max(1, static_cast<int>(std::ceil((1 - b.left) / per_second)));
    return false;
}

void RateLimits::forget_idle(Clock::time_point now) {
    swept_ = now;
    const double per_second = per_minute_ / 60.0;
    // A bucket that would be full again equals a fresh one, so dropping it changes no later
    // decision.
    std::erase_if(buckets_, [&](const auto& kv) {
        const double idle = std::chrono::duration<double>(now - kv.second.at).count();
        return kv.second.left + idle * per_second >= per_minute_;
    });
}

std::string address_key(std::string_view address) {
    in6_addr six{};
    std::string a(address);
    if (a.find(':') == std::string::npos || ::inet_pton(AF_INET6, a.c_str(), &six) != 1) return a;
    // An IPv4 address in IPv6 form is that IPv4 address.
    if (IN6_IS_ADDR_V4MAPPED(&six)) return a.substr(a.rfind(':') + 1);
    char text[INET6_ADDRSTRLEN] = {};
    std::fill(six.s6_addr + 8, six.s6_addr + 16, 0);
    ::inet_ntop(AF_INET6, &six, text, sizeof text);
    return std::string(text) + "/64";
}
