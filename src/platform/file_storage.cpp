#include "platform/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// write(2) may store less than it was given, and a signal may cut it short.
bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {  // nothing stored and no reason given: the disk has no room
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string failed(const char* step, int err) { return std::string(step) + ": " + std::strerror(err); }
}  // namespace

FileStorage::~FileStorage() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool FileStorage::claim() {
    if (lock_fd_ >= 0) return true;
    if (held_elsewhere_) return false;
    // The lock sits on the folder's open file, not on a file of its own, so nothing is left in
    // the folder; it is not handed on to a program this one starts (O_CLOEXEC).
    const int fd = ::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // the folder's troubles are the writes' to tell
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r == 0) {
        lock_fd_ = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    if (err != EWOULDBLOCK) return true;
    held_elsewhere_ = true;
    std::fprintf(stderr,
                 "whisker-dash: another copy of the game is using the save folder %s: this one plays on without "
                 "saving\n",
                 folder_.c_str());
    return false;
}

std::string default_save_folder(std::string_view xdg_data_home, std::string_view home) {
    const auto without_end_slashes = [](std::string_view p) {
        while (!p.empty() && p.back() == '/') p.remove_suffix(1);
        return std::string(p);
    };
    std::string base;
    if (xdg_data_home.starts_with('/'))
        base = without_end_slashes(xdg_data_home);
    else if (home.starts_with('/'))
        base = without_end_slashes(home) + "/.local/share";
    else
        return {};
    return base + "/whisker-dash/whisker-dash/";
}

std::string FileStorage::path(std::string_view name) const {
    std::string p = folder_;
    if (!p.empty() && p.back() != '/') p += '/';
    return p + std::string(name);
}

std::optional<std::string> FileStorage::read(std::string_view name) {
    const std::string target = path(name);
    // Without blocking, so that a pipe standing where the file should be cannot stall the boot.
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) refuse(name, target, failed("open", errno));
        return std::nullopt;
    }
    // A folder, a pipe or a device standing where the file should be is no file at all, not an
    // empty one.
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.emplace();
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                refuse(name, target, failed("read", errno));
                text.reset();
            }
            if (n <= 0) break;
            text->append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

// A save that is there but cannot be read is still the player's: the game starts afresh in
// memory, and nothing it writes may take that file's place.
void FileStorage::refuse(std::string_view name, const std::string& target, const std::string& why) {
    if (unreadable_.contains(name)) return;
    std::fprintf(stderr,
                 "whisker-dash: cannot read the save file %s (%s): the game goes on without saving, leaving "
                 "the file as it is\n",
                 target.c_str(), why.c_str());
    unreadable_.emplace(name);
}

bool FileStorage::write(std::string_view name, std::string_view text) {
    if (unreadable_.contains(name) || held_elsewhere_) return false;
    const std::string target = path(name);
    std::string why;
    const bool ok = replace(target, text, why);
    if (!ok && !failing_)
        std::fprintf(stderr, "whisker-dash: cannot write the save file %s (%s): the game goes on without saving\n",
                     target.c_str(), why.c_str());
    failing_ = !ok;
    return ok;
}

bool FileStorage::replace(const std::string& target, std::string_view text, std::string& why) const {
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return why = failed("open", errno), false;
    // The bytes must be on the disk before the rename makes them the save: a file system that
    // delays its writes (ext4, xfs, btrfs) could otherwise come back from a power cut with the
    // new name on an empty file. With the folder's flush that adds about half a millisecond to a
    // write here (bench/save_bench.cpp), and the game saves at room starts, never during play.
    const char* step = !write_all(fd, text) ? "write" : ::fsync(fd) != 0 ? "fsync" : nullptr;
    int err = errno;
    if (::close(fd) != 0 && !step) {
        step = "close";
        err = errno;
    }
    if (!step && ::rename(temp.c_str(), target.c_str()) != 0) {
        step = "rename";
        err = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        why = failed(step, err);
        return false;
    }
    sync_folder();
    return true;
}

// The rename lives in the folder: until the folder is flushed too, a power cut may undo it and
// bring back the old save. The new file is already the one every read sees, so a folder that
// cannot be flushed is no reason to tell the player that the game went unsaved.
void FileStorage::sync_folder() const {
    const int fd = ::open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
