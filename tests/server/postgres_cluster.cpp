/*
 * Runs a throwaway PostgreSQL server for as long as one object lives, by passing shell commands to
 * the installed tools. The constructor finds the programs, makes a folder, fills it with initdb
 * and starts the server on a port the kernel picked; the destructor stops it and deletes the
 * folder. Each command goes through run(), which changes user when the caller is root.
 */
#include "postgres_cluster.h"

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {
// Debian keeps each major version's programs under /usr/lib/postgresql/N/bin; the newest is taken.
std::string postgres_programs() {
    std::string best;
    std::error_code e;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // throw below reports it. Paths compare as text: 17/bin beats 16/bin.
    for (const auto& v : std::filesystem::directory_iterator("/usr/lib/postgresql", e)) {
        const std::string bin = (v.path() / "bin").string();
        if (std::filesystem::exists(bin + "/pg_ctl") && (best.empty() || bin > best)) best = bin;
    }
    if (best.empty()) throw std::runtime_error("PostgreSQL is not installed (scripts/deps.sh installs it)");
    return best;
}

int free_port() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // The port in the address is still 0, which asks the kernel for an unused one; getsockname
    // then reads back which it chose.
    const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                       ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0;
    ::close(s);
    if (!bound) throw std::runtime_error("no free loopback port");
    return ntohs(a.sin_port);
}
}  // namespace

PostgresCluster::PostgresCluster(bool durable) : bin_(postgres_programs()) {
    char name[] = "/tmp/wd-postgres-XXXXXX";
    if (!::mkdtemp(name)) throw std::runtime_error("no folder for the cluster");
    dir_ = name;
    // run() will act as postgres, so that user must own the folder before initdb writes there.
    if (::geteuid() == 0) {
        const passwd* pg = ::getpwnam("postgres");
        if (!pg || ::chown(dir_.c_str(), pg->pw_uid, pg->pw_gid) != 0)
            throw std::runtime_error("no postgres user to run the cluster as");
    }
    // If this or a later step throws, the destructor does not run, so the folder stays and the log
    // named in the message can be read.
    if (run(bin_ + "/initdb --no-sync --auth=trust --username=postgres --encoding=UTF8 -D " + dir_ + "/data > " + dir_ +
            "/initdb.log 2>&1") != 0)
        throw std::runtime_error("initdb failed: see " + dir_ + "/initdb.log");
    // The port is free when looked at; another program may take it before the start, so a few
    // are tried.
    for (int attempt = 0; attempt < 3 && !started_; ++attempt) {
        port_ = free_port();
        // -w makes pg_ctl wait until the server is ready, so a zero status means connections can
        // be made.
        started_ = run(bin_ + "/pg_ctl -w -t 60 -D " + dir_ + "/data -l " + dir_ + "/server.log -o \"-p " +
                       std::to_string(port_) + " -c listen_addresses=127.0.0.1 -c unix_socket_directories=" + dir_ +
                       (durable ? "" : " -c fsync=off") + "\" start > /dev/null") == 0;
    }
    if (!started_) throw std::runtime_error("the cluster did not start: see " + dir_ + "/server.log");
}

PostgresCluster::~PostgresCluster() {
    // An immediate stop skips the shutdown checkpoint; the data is deleted next anyway.
    if (started_) run(bin_ + "/pg_ctl -w -D " + dir_ + "/data -m immediate stop > /dev/null");
    std::error_code e;
    std::filesystem::remove_all(dir_, e);
}

std::string PostgresCluster::address() const {
    return "postgresql://postgres@127.0.0.1:" + std::to_string(port_) + "/postgres";
}

// The folder's and the port's names are the test's own, never anything from outside.
int PostgresCluster::run(const std::string& command) const {
    // The command is wrapped in single quotes here, so it must hold none itself; the -o options
    // use double quotes for that reason.
    const std::string as_postgres = ::geteuid() == 0 ? "runuser -u postgres -- sh -c '" + command + "'" : command;
    return std::system(as_postgres.c_str());
}
