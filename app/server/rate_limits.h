#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

// So many requests a minute for each key (an address, an install), kept as a bucket that fills
// again evenly over the minute: a burst of the whole minute's allowance, then one at a time.
// Keys idle long enough to have a full bucket again are forgotten, so only the last minute's
// callers are held in memory. Safe to share between threads.
class RateLimits {
public:
    using Clock = std::chrono::steady_clock;
    explicit RateLimits(int per_minute) : per_minute_(per_minute) {}

    // Takes one request from the key's allowance; false, with the whole seconds until the next
    // one in `retry_after`, when it is spent.
    bool take(std::string_view key, Clock::time_point now, int& retry_after);

private:
    struct Bucket {
        double left = 0;
        Clock::time_point at;
    };
    void forget_idle(Clock::time_point now);
    int per_minute_;
    std::mutex lock_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point swept_;
};

// The part of a client's address its limit is kept for: the whole of an IPv4 address, and the
// /64 network of an IPv6 one, as one household or machine holds a /64 and picks any address in it.
std::string address_key(std::string_view address);
