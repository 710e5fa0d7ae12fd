#pragma once
#include <string>

// A PostgreSQL cluster of a test's own: made with initdb in a folder of its own and started
// with pg_ctl on a free loopback port, as the postgres user when the test runs as root (the
// server refuses root); stopped and removed when it goes. A test's cluster skips flushing to the
// disk; a benchmark's flushes as a real one does (`durable`).
class PostgresCluster {
public:
    explicit PostgresCluster(bool durable = false);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // libpq's address of its database.
    std::string address() const;

private:
    int run(const std::string& command) const;
    std::string bin_, dir_;
    int port_ = 0;
    bool started_ = false;
};
