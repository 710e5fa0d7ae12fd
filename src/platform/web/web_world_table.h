#pragma once
#include <string>

#include "engine/services.h"

// The world table's server from the page, through the browser's fetch (page.js): without
// cookies, following no redirect, each request answered once with the server's status and body,
// or with status 0 when no answer came. The answers reach the game through the page's call into
// the program, between frames.
class WebWorldTable : public engine::WorldTableBackend {
public:
    // `address` as world_server_address() makes it ready.
    explicit WebWorldTable(std::string address) : address_(std::move(address)) {}
    void post(int id, std::string_view path, std::string_view body) override;
    void get(int id, std::string_view path) override;

private:
    std::string address_;
};
