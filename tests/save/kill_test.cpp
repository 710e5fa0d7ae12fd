#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "fixture.h"
#include "hats/hat_catalogue.h"
#include "platform/file_storage.h"
#include "save/save_file.h"
#include "save_layout.h"
#include "save_session.h"
#include "temp_folder.h"

// A writer process stores version after version of the save onto the disk through the game's
// storage, and is killed with SIGKILL at a random moment, a thousand times over. After each kill
// the file must be one whole version byte for byte, the last one stored or the one being stored,
// and the game must boot from it to that version's values.
namespace {
constexpr int kKills = 1000;
constexpr std::uint64_t kSeed = 0xc47;
constexpr long kVersions = 8;             // told apart by the cash they hold
constexpr std::size_t kTextLength = 400;  // 18 hats of it: some 10 KB a write
constexpr int kLongestWaitUs = 2000;

// What the writer tells the test through a page the two processes share, so that it outlives
// the kill.
struct WriterPage {
    std::atomic<bool> looping;  // the writer is storing
    std::atomic<bool> inside;   // between asking the storage to write and its answer
    std::atomic<long> stored;   // the last version whose write came back
};
static_assert(std::atomic<long>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Version v of the progress: its number in the cash, long hat texts made from it, so that a
// write takes a while and a file mixed from two neighbouring versions passes for neither.
void put_version(Globals& g, long v) {
    g.cash = static_cast<double>(v);
    g.rankexp = static_cast<double>(v) / 4;
    for (std::size_t i = 0; i < g.hatslot.size(); ++i) {
        HatSlot& h = g.hatslot[i];
        // A hat of the catalogue with its own numbers, as a boot keeps them; long texts, so a
        // write takes a while.
        HatRecord hat;
        hat_stats(static_cast<double>(1 + (v + static_cast<long>(i)) % 57), hat);
        h.itemid = hat.itemid;
        h.sprite = hat.itemsprite;
        h.price = hat.itemprice;
        h.rarity = hat.itemrarity;
        h.ears = hat.showears;
        h.info = std::string(kTextLength, static_cast<char>('a' + (v + static_cast<long>(i)) % 26)) + std::to_string(v);
        h.name = "hat " + std::to_string(i) + " of version " + std::to_string(v);
    }
}

// A version as the game's own save code stores it over the first file, and what a boot must
// read from it.
struct Version {
    std::string text;
    std::vector<std::string> values;
};
std::vector<Version> make_versions(const std::string& first_file) {
    std::vector<Version> versions;
    for (long v = 0; v < kVersions; ++v) {
        MemoryStorage files;
        files.files[kSaveFile] = first_file;
        SaveSession game(files);
        save_read(game.session);
        put_version(game.g(), v);
        save_write_progress(game.session, true);
        versions.push_back({files.files[kSaveFile], saved_values(game.g())});
    }
    return versions;
}

// Stores version after version, the n-th being versions[n % kVersions], until it is killed.
[[noreturn]] void write_versions(const std::string& folder, long first, const std::vector<Version>& versions,
                                 WriterPage& page) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    FileStorage disk(folder);
    page.looping = true;
    for (long n = first;; ++n) {
        page.inside = true;
        disk.write(kSaveFile, versions[static_cast<std::size_t>(n % kVersions)].text);
        page.inside = false;
        page.stored = n;
    }
}

// Forks the writers, each from a process that stays as small as it was born however much the
// test allocates meanwhile (the sanitizer keeps freed memory a while), so that a thousand forks
// and kills stay cheap.
class Launcher {
public:
    Launcher(const std::string& folder, const std::vector<Version>& versions, WriterPage& page) {
        if (::pipe(orders_) != 0 || ::pipe(answers_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) serve(folder, versions, page);
    }
    ~Launcher() {
        ::close(orders_[1]);  // the launcher reads the end of its orders and leaves
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        ::close(orders_[0]);
        ::close(answers_[0]);
        ::close(answers_[1]);
    }
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    bool ready() const { return pid_ > 0; }
    // A writer that stores from its first-th write on; -1 when none could start.
    pid_t start(long first) {
        pid_t writer = -1;
        if (::write(orders_[1], &first, sizeof first) != sizeof first) return -1;
        return ::read(answers_[0], &writer, sizeof writer) == sizeof writer ? writer : -1;
    }
    // The wait status of the writer started last, once it has ended.
    int reap() {
        int status = -1;
        return ::read(answers_[0], &status, sizeof status) == sizeof status ? status : -1;
    }

private:
    [[noreturn]] void serve(const std::string& folder, const std::vector<Version>& versions, WriterPage& page) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(orders_[1]);  // else the end of the orders never comes
        ::close(answers_[0]);
        long first = 0;
        while (::read(orders_[0], &first, sizeof first) == sizeof first) {
            const pid_t writer = ::fork();
            if (writer == 0) write_versions(folder, first, versions, page);
            int status = -1;
            if (::write(answers_[1], &writer, sizeof writer) != sizeof writer) break;
            if (writer > 0) ::waitpid(writer, &status, 0);
            if (::write(answers_[1], &status, sizeof status) != sizeof status) break;
        }
        ::_exit(0);
    }

    pid_t pid_ = -1;
    int orders_[2] = {-1, -1}, answers_[2] = {-1, -1};
};

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

TEST(SaveKill, EveryKillLeavesTheOldOrTheNewVersion) {
    TempFolder folder;
    {
        // Version 0 over highscores that no progress write sets: every version carries them over.
        FileStorage disk(folder.path.string());
        SaveSession game(disk);
        save_read(game.session);
        for (std::size_t i = 0; i < game.g().score_array.size(); ++i)
            game.g().score_array[i] = {"row " + std::to_string(i), 100.0 * static_cast<double>(10 - i), 30};
        save_write_highscores(game.session);
        put_version(game.g(), 0);
        save_write_progress(game.session, true);
    }
    const std::filesystem::path save = folder.path / kSaveFile, temp = folder.path / "Save.ini.tmp";
    const std::string first_file = slurp(save);
    const std::vector<Version> versions = make_versions(first_file);
    ASSERT_TRUE(versions[0].text == first_file);

    void* shared = ::mmap(nullptr, sizeof(WriterPage), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const std::unique_ptr<void, void (*)(void*)> unmap(shared, [](void* p) { ::munmap(p, sizeof(WriterPage)); });
    WriterPage& page = *new (shared) WriterPage{};
    Launcher launcher(folder.path.string(), versions, page);
    ASSERT_TRUE(launcher.ready());
    std::mt19937_64 rng(kSeed);
    std::uniform_int_distribution<int> wait_us(0, kLongestWaitUs);

    // The game boots from a file a kill left, with the file system's read as the game does it.
    const auto boots = [&](const std::string& text, long v, int kill) {
        MemoryStorage files;
        files.files[kSaveFile] = text;
        SaveSession boot(files);
        save_read(boot.session);
        EXPECT_EQ(boot.g().cash, static_cast<double>(v)) << "kill " << kill;
        EXPECT_TRUE(saved_values(boot.g()) == versions[static_cast<std::size_t>(v)].values)
            << "kill " << kill << ": the boot read version " << v << " otherwise";
    };

    long stored = 0;  // the writes that have come back, over all the writers' lives
    int inside = 0, temp_left = 0;
    std::string left;  // the file the last kill left, booted while the next writer is at work
    long left_version = -1;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        page.looping = false;
        page.inside = false;
        page.stored = stored;
        const pid_t writer = launcher.start(stored + 1);
        ASSERT_GT(writer, 0);
        if (left_version >= 0) boots(left, left_version, kill - 1);
        while (!page.looping) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(wait_us(rng)));
        ::kill(writer, SIGKILL);
        const int status = launcher.reap();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
        if (page.inside) ++inside;
        if (std::filesystem::exists(temp)) ++temp_left;

        const std::optional<std::string> text = FileStorage(folder.path.string()).read(kSaveFile);
        ASSERT_TRUE(text) << "kill " << kill << ": the save file is gone";
        const long old_v = page.stored % kVersions, new_v = (page.stored + 1) % kVersions;
        const auto is = [&](long v) { return *text == versions[static_cast<std::size_t>(v)].text; };
        left_version = is(old_v) ? old_v : is(new_v) ? new_v : -1;
        ASSERT_GE(left_version, 0) << "kill " << kill << ": the file (" << text->size() << " bytes) is neither version "
                                   << old_v << " nor " << new_v;
        left = *text;
        stored = left_version == new_v ? page.stored + 1 : page.stored.load();
    }
    if (left_version >= 0) boots(left, left_version, kKills - 1);
    std::printf("%d kills during %ld stored versions: %d inside a write, %d of them leaving the temp file behind\n",
                kKills, stored, inside, temp_left);
    RecordProperty("kills_inside_a_write", inside);
    EXPECT_GT(inside, 0) << "no kill landed inside a write, so none tested the file's safety";
}
