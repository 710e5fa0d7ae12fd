#pragma once
#include <string>

#include "engine/storage.h"

// Files in one folder. A write goes to a temporary file, which is flushed to the disk before it
// replaces the old one, so neither a crash nor a power cut mid-write leaves a torn or empty save:
// the folder holds the old file or the new one.
//
// A write that cannot happen (the folder is gone, the disk is full, something else stands where
// the file should be) is said once on stderr; the game goes on with what it holds in memory and
// tries again at its next save. Only after a write has worked again is a new failure said again.
// A save that is there but cannot be read is never written over: it is said once, and the game
// plays on in memory for the rest of the process.
class FileStorage : public engine::Storage {
public:
    explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view text) override;

private:
    std::string path(std::string_view name) const;
    // Writes, flushes and renames; on failure `why` says which step and why.
    bool replace(const std::string& target, std::string_view text, std::string& why) const;
    void sync_folder() const;
    void refuse(const std::string& target, const std::string& why);
    std::string folder_;
    bool failing_ = false;
    bool unreadable_ = false;
};
