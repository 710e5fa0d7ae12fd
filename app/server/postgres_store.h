#pragma once
#include <memory>
#include <string>

#include "app/server/world_store.h"

// The world table in a PostgreSQL database that several servers share. A queued run is taken
// with FOR UPDATE SKIP LOCKED inside a transaction that stays open while it is replayed and
// that writes its answer (and its row in the table) as it commits, so each run is kept once,
// whichever worker of whichever process takes it; a process that dies mid-replay leaves the
// run to the next worker. Servers tell each other of queued and answered runs with NOTIFY.
// The address is libpq's (postgresql://user@host:port/db); a password belongs in ~/.pgpass or
// PGPASSWORD, never in the address, which other users of the machine can see.
std::unique_ptr<WorldStore> open_postgres_store(const std::string& address, int connections, std::string& error);
