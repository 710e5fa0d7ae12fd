#pragma once
#include <memory>
#include <string>

#include "app/server/world_store.h"

// The world table in one SQLite file (write-ahead log), for a server on its own: one process
// holds the file, which it says when a second one is started on it. Its workers take runs from
// the queue in the same file, so a run queued when the server stopped is replayed after the
// next start.
std::unique_ptr<WorldStore> open_sqlite_store(const std::string& path, std::string& error);
