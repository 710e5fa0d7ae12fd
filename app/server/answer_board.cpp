/*
 * Counts the words told about each expected run under one mutex; a waiter compares that count with
 * the one it last heard, so a word told between two waits isn't lost. Call expect before wait and
 * forget afterwards: a word about an id no one expects is dropped.
 */
#include "app/server/answer_board.h"

void AnswerBoard::expect(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    ++waiting_[id].waiters;
}

void AnswerBoard::forget(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    const auto it = waiting_.find(id);
    if (it != waiting_.end() && --it->second.waiters <= 0) waiting_.erase(it);
}

void AnswerBoard::tell(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) return;
    ++it->second.words;
    changed_.notify_all();
}

bool AnswerBoard::wait(std::int64_t id, std::uint64_t& heard, Clock::time_point until) {
    std::unique_lock<std::mutex> hold(lock_);
    const auto words = [&] {
        const auto it = waiting_.find(id);
        // A run no one expects reads as nothing new, so such a wait lasts until its deadline or
        // close().
        return it == waiting_.end() ? heard : it->second.words;
    };
    const bool told = changed_.wait_until(hold, until, [&] { return closed_ || words() != heard; });
    heard = words();
    return told;
}

void AnswerBoard::close() {
    const std::lock_guard<std::mutex> hold(lock_);
    closed_ = true;
    changed_.notify_all();
}

bool AnswerBoard::closed() {
    const std::lock_guard<std::mutex> hold(lock_);
    return closed_;
}
