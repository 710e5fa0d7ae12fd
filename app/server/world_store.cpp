/*
 * Picks the store's backend from the address prefix alone; connections matters only to PostgreSQL.
 */
#include "app/server/world_store.h"

#include "app/server/postgres_store.h"
#include "app/server/sqlite_store.h"

std::unique_ptr<WorldStore> open_world_store(const std::string& address, int connections, std::string& error) {
    if (address.starts_with("postgresql://") || address.starts_with("postgres://"))
        return open_postgres_store(address, connections, error);
    // Drops the seven characters of the prefix: sqlite:world.db opens world.db.
    const std::string path = address.starts_with("sqlite:") ? address.substr(7) : address;
    return open_sqlite_store(path, error);
}
