/*
 * Times frames and writes the figures as lines of text. Calls to begin_frame() and end_frame()
 * come in pairs, and each pair adds one entry that write() later prints in order. CPU time is
 * measured within a pair, while the interval runs from one end_frame() to the next and so includes
 * waiting.
 */
#include "app/frame_stats.h"

#include <sys/resource.h>
#include <time.h>

#include <fstream>
#include <sstream>

namespace {
std::int64_t now(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
}  // namespace

// This clock counts the calling thread alone, so end_frame() must run on the same thread.
void FrameStats::begin_frame() { cpu_start_ = now(CLOCK_THREAD_CPUTIME_ID); }

void FrameStats::end_frame() {
    const std::int64_t cpu = now(CLOCK_THREAD_CPUTIME_ID) - cpu_start_;
    const std::int64_t t = now(CLOCK_MONOTONIC);
    // Zero means not yet set, so later frames leave the first time alone.
    if (first_shown_unix_ns_ == 0) first_shown_unix_ns_ = now(CLOCK_REALTIME);
    // The first frame has no predecessor and gets interval 0.
    frames_.push_back({cpu, last_end_ ? t - last_end_ : 0});
    last_end_ = t;
}

bool FrameStats::write(const std::string& path) const {
    std::ofstream out(path);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double cpu = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
    out << "first_frame_unix_ns " << first_shown_unix_ns_ << "\n";
    out << "process_cpu_s " << cpu << "\n";
    out << "max_rss_kb " << ru.ru_maxrss << "\n";
    for (const Frame& f : frames_) out << "frame " << f.cpu_ns << " " << f.interval_ns << "\n";
    return static_cast<bool>(out);
}
