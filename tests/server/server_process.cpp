/*
 * Starts the server program as a child process, learns its port from the first line it prints, and
 * talks to it over HTTP. The constructor returns only once that line has arrived, so requests can
 * follow at once. Failed requests come back as a Reply with status 0 instead of an exception, and
 * stop() ends the child and collects its status.
 */
#include "server_process.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace {
constexpr int kStartMs = 60000;  // a sanitized build loads its assets slowly

// The first line the server prints, which names its address.
std::string first_line(int fd) {
    std::string line;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // The limit applies to each byte waited for, not to the whole line.
        if (::poll(&p, 1, kStartMs) <= 0) throw std::runtime_error("the server said nothing: " + line);
        char c = 0;
        if (::read(fd, &c, 1) != 1) throw std::runtime_error("the server stopped before it listened: " + line);
        if (c == '\n') return line;
        line += c;
    }
}

Reply reply_of(const httplib::Result& r) {
    Reply out;
    if (!r) {
        out.body = httplib::to_string(r.error());
        return out;
    }
    out.status = r->status;
    out.body = r->body;
    out.retry_after = r->get_header_value("Retry-After");
    return out;
}
}  // namespace

std::optional<engine::JsonValue> Reply::json() const {
    std::string why;
    return engine::JsonValue::parse(body, why);
}

ServerProcess::ServerProcess(std::vector<std::string> args) {
    // Goes in front of the caller's arguments, with the program's path as argv[0]. Port 0 lets the
    // kernel choose, so several servers can run side by side.
    args.insert(args.begin(), {WD_SERVER_BINARY, "--listen", "127.0.0.1:0", "--assets", WD_TEST_ASSETS});
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // These pointers lead into args, which must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    // Close-on-exec keeps both pipe ends out of the child, except for the copy made as its stdout,
    // which does not inherit the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const int r = posix_spawn(&pid_, WD_SERVER_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (r != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start the server");
    }
    out_ = out[0];
    try {
        const std::string line = first_line(out_);
        const std::size_t colon = line.rfind(':');
        port_ = std::stoi(line.substr(colon + 1));
    } catch (...) {
        // A constructor that throws gets no destructor call, so the child is ended and the pipe
        // closed here.
        stop();
        throw;
    }
}

ServerProcess::~ServerProcess() { stop(); }

int ServerProcess::stop() {
    // A second call, such as the destructor's after an explicit stop, does nothing and gives 0.
    if (pid_ < 0) return 0;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    ::close(out_);
    out_ = -1;
    return status;
}

Reply ServerProcess::post(const std::string& path, const std::string& body) const {
    // A client for each call lets many threads send through one ServerProcess.
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(300, 0);
    return reply_of(c.Post(path.c_str(), body, "application/json"));
}

Reply ServerProcess::get(const std::string& path) const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(300, 0);
    return reply_of(c.Get(path.c_str()));
}

std::uint64_t issue_seed(const ServerProcess& server, const std::string& install) {
    const Reply r = server.post("/api/seeds", "{\"install\":\"" + install + "\",\"count\":1}");
    const auto j = r.json();
    if (r.status != 201 || !j || !j->find("seeds") || j->find("seeds")->items().size() != 1) return 0;
    return static_cast<std::uint64_t>(j->find("seeds")->items()[0].number());
}
