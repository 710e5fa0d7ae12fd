#include "app/server/answer_board.h"

void AnswerBoard::expect(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    waiting_.try_emplace(id, 0);
}

void AnswerBoard::forget(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    waiting_.erase(id);
}

void AnswerBoard::tell(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) return;
    ++it->second;
    changed_.notify_all();
}

bool AnswerBoard::wait(std::int64_t id, Clock::time_point until) {
    std::unique_lock<std::mutex> hold(lock_);
    const bool told = changed_.wait_until(hold, until, [&] {
        const auto it = waiting_.find(id);
        return closed_ || it == waiting_.end() || it->second > 0;
    });
    if (const auto it = waiting_.find(id); it != waiting_.end()) it->second = 0;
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
