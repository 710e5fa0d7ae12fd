#pragma once
#include <set>
#include <string>

#include "engine/storage.h"

// Files in one folder. A write goes to a temporary file, which is flushed to the disk before it
// replaces the old one, so neither a crash nor a power cut mid-write leaves a torn or empty save:
// the folder holds the old file or the new one.
//
// A write that cannot happen (the folder is gone, the disk is full, something else stands where
// the file should be) is said once on stderr; the game goes on with what it holds in memory and
// tries again at its next save. Only after a write has worked again is a new failure said again.
// A file that is there but cannot be read is never written over: it is said once, and the game
// plays on with it in memory for the rest of the process. The other files of the folder (the
// world table's beside the save) go on being written.
//
// One save folder, one game: a copy of the game claims its folder for its life. A second copy
// started on a folder another holds reads the save but never writes there, so the two never
// write over each other's progress.
class FileStorage : public engine::Storage {
public:
    explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view text) override;

    // Takes the folder for as long as this storage lives: an flock on the folder itself, which
    // the kernel lets go of when the process ends however it ends, so a crash leaves nothing
    // behind that stands in the next start's way. When another process holds the folder, says
    // so in one line on stderr and returns false: from then on every write is refused, silently.
    // A folder that cannot be locked at all (a file system without locks) is played on as held.
    bool claim();
    bool held_elsewhere() const { return held_elsewhere_; }

private:
    std::string path(std::string_view name) const;
    // Writes, flushes and renames; on failure `why` says which step and why.
    bool replace(const std::string& target, std::string_view text, std::string& why) const;
    void sync_folder() const;
    void refuse(std::string_view name, const std::string& target, const std::string& why);
    std::string folder_;
    bool failing_ = false;
    std::set<std::string, std::less<>> unreadable_;
    bool held_elsewhere_ = false;
    int lock_fd_ = -1;
};

// The save folder when none is given, as the XDG base directory rules place a program's data:
// under $XDG_DATA_HOME when that is set to an absolute path (an empty or relative one counts as
// unset), else under $HOME/.local/share; in it whisker-dash/whisker-dash/, where SDL_GetPrefPath
// put it before, so existing saves stay where they are. Empty when neither gives a place.
std::string default_save_folder(std::string_view xdg_data_home, std::string_view home);
