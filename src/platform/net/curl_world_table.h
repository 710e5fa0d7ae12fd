#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.h"

// The world table's server over libcurl, for the window and headless: requests are made on one
// worker thread of its own, one after another in the order they were asked, so their answers
// come in that order too; the front end takes them between frames and hands them to the game.
// Nothing is followed elsewhere (no redirect), only the configured address is asked, and a
// request that finds no answer (no network, no server, a timeout) is answered with status 0.
class CurlWorldTable : public engine::WorldTableBackend {
public:
    // `address` as world_server_address() makes it ready.
    explicit CurlWorldTable(std::string address);
    // Requests under way are given up at once: a quit never waits for the network.
    ~CurlWorldTable() override;
    CurlWorldTable(const CurlWorldTable&) = delete;
    CurlWorldTable& operator=(const CurlWorldTable&) = delete;

    void post(int id, std::string_view path, std::string_view body) override;
    void get(int id, std::string_view path) override;

    struct Answer {
        int id = 0;
        int status = 0;
        std::string body;
    };
    // The answers that came since the last call, oldest first.
    std::vector<Answer> take_answers();
    // Waits until every request asked so far is answered (tests and a headless run's end).
    void wait_for_answers();

private:
    struct Request {
        int id = 0;
        bool post = false;
        std::string path, body;
    };
    void ask(Request r);
    void work();
    Answer fetch(const Request& r);

    const std::string address_;
    std::mutex lock_;
    std::condition_variable woken_;
    std::deque<Request> requests_;
    std::vector<Answer> answers_;
    int under_way_ = 0;  // asked and not yet answered
    std::atomic<bool> stop_{false};
    std::thread worker_;
};
