/*
 * Keeps a list of decode jobs that goes from request to pickup under one mutex. A job is entered
 * as waiting, is marked running by whichever thread decodes it, becomes done with its picture
 * stored, and leaves the list when it is taken. Decoding itself runs with the mutex released, so
 * requests and pickups go on meanwhile. The jobs sit in a std::list because references to them
 * must survive that gap.
 */
#include "platform/soft/image_decoder.h"

#include <pthread.h>

#include <algorithm>
#include <utility>

ImageDecoder::ImageDecoder(Decode decode, int helpers, std::size_t hold_bytes)
    : decode_(std::move(decode)), helpers_wanted_(std::max(helpers, 0)), hold_bytes_(hold_bytes) {}

ImageDecoder::~ImageDecoder() {
    {
        // Set under the lock, so a helper between testing the condition and going to sleep cannot
        // miss it. A helper in the middle of a decode finishes that picture first, and the join
        // waits for it.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    start_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void ImageDecoder::ahead(int image, bool now) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.image == image; });
        if (it == jobs_.end()) {
            it = jobs_.insert(now ? jobs_.begin() : jobs_.end(), Job{image, now, Job::waiting, {}});
        } else if (now && !it->now) {
            it->now = true;
            // Only a waiting job gains from moving up; the splice leaves iterators and references
            // to jobs valid.
            if (it->state == Job::waiting) jobs_.splice(jobs_.begin(), jobs_, it);
        }
        // Without helpers (a page with no threads) the list waits for decode_here().
        if (helpers_.empty())
            for (int i = 0; i < helpers_wanted_; ++i) helpers_.emplace_back([this] { work(); });
    }
    start_.notify_all();
}

std::list<ImageDecoder::Job>::iterator ImageDecoder::next() {
    // held_ counts finished pictures only, so the limit can be overshot: at 90 of 100 held, two
    // helpers may each start a picture of 40 and end at 170.
    return std::find_if(jobs_.begin(), jobs_.end(),
                        [&](const Job& j) { return j.state == Job::waiting && (j.now || held_ < hold_bytes_); });
}

void ImageDecoder::work() {
#if defined(__linux__)
    // Named, so that a profile tells its time from the frame's.
    pthread_setname_np(pthread_self(), "wd-decode");
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        start_.wait(lock, [&] { return stop_ || next() != jobs_.end(); });
        if (stop_) return;
        // The lock has been held since the wait's test, so next() still finds a job.
        Job& job = *next();
        job.state = Job::running;
        lock.unlock();
        Picture picture;
        decode_(job.image, picture);
        lock.lock();
        job.picture = std::move(picture);
        job.state = Job::done;
        held_ += job.picture.bytes();
        finished_.notify_all();
    }
}

bool ImageDecoder::take(int image, Picture& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.image == image; });
    if (it == jobs_.end()) return false;
    if (it->state == Job::waiting) {
        // Dropped so that no helper decodes it a second time after the caller has.
        jobs_.erase(it);
        return false;
    }
    finished_.wait(lock, [&] { return it->state == Job::done; });
    out = std::move(it->picture);
    // Counted from out, since the move has emptied the job's picture.
    held_ -= out.bytes();
    jobs_.erase(it);
    lock.unlock();
    // A helper held back by the limit may go on.
    start_.notify_all();
    return true;
}

bool ImageDecoder::decode_here(const std::function<bool(int image)>& fits) {
    if (helpers_wanted_ > 0) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    // fits is called with the mutex held, so it must not call back into this decoder.
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) {
        return j.state == Job::waiting && (j.now || held_ < hold_bytes_) && fits(j.image);
    });
    if (it == jobs_.end()) return false;
    it->state = Job::running;
    lock.unlock();
    Picture picture;
    decode_(it->image, picture);
    lock.lock();
    it->picture = std::move(picture);
    it->state = Job::done;
    held_ += it->picture.bytes();
    return true;
}
