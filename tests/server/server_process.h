#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json_value.h"

// What a request to the server got back.
struct Reply {
    int status = 0;    // 0: no answer at all
    std::string body;  // without an answer, what went wrong
    std::string retry_after;
    // The body read as JSON, none when it is not.
    std::optional<engine::JsonValue> json() const;
};

// A whisker-dash-server started by a test on a free loopback port, given the test's assets,
// and stopped (SIGTERM, as a service manager stops it) when it goes.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    // Stops it and waits for it; its exit status.
    int stop();

    Reply post(const std::string& path, const std::string& body) const;
    Reply get(const std::string& path) const;

private:
    pid_t pid_ = -1;
    int out_ = -1;  // its stdout, open for as long as it runs
    int port_ = 0;
};

// A seed for `install`, or 0 when none was issued.
std::uint64_t issue_seed(const ServerProcess& server, const std::string& install);
