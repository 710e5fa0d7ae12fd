#pragma once
#include <string>

#include "engine/storage.h"
#include "platform/file_storage.h"

// The save file in the browser's IndexedDB: the page mounts it as a folder before the game
// starts and reads what it holds into memory; files are written there as on a desktop, and
// every write of the save is then handed to the page, which copies it into localStorage at once
// and flushes it to IndexedDB. The folder's other files (the world table's switch and its queue
// of runs, which may hold a few hundred kilobytes) are flushed to IndexedDB alone, so that the
// save's copy always finds room in localStorage's few megabytes. Where the browser keeps no
// storage (private windows, a full quota) the folder lives in memory only; the page says so once
// on the console and the game plays on.
class WebStorage : public engine::Storage {
public:
    // `save` names the one file copied into localStorage as it is written.
    WebStorage(std::string folder, std::string save) : files_(std::move(folder)), save_(std::move(save)) {}
    std::optional<std::string> read(std::string_view name) override { return files_.read(name); }
    bool write(std::string_view name, std::string_view text) override;

private:
    FileStorage files_;
    std::string save_;
};
