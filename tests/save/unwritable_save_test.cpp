#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_storage.h"
#include "save/save_file.h"
#include "save_session.h"
#include "temp_folder.h"

// A save that cannot be written: the game plays on with its state in memory, the storage says
// so once on stderr (not at every room start), and the next save after the way is clear
// stores what the game held all along.
namespace {
namespace fs = std::filesystem;

// Root passes every permission check, so each way of failing puts something real in the way.
struct Obstacle {
    const char* what;
    void (*put)(const TempFolder&);
    void (*clear)(const TempFolder&);
    bool old_file_stays;
};

rlimit g_file_size{};

const Obstacle kObstacles[] = {
    {"Save.ini is a folder",
     [](const TempFolder& f) {
         fs::remove(f.path / kSaveFile);
         fs::create_directories(f.path / kSaveFile / "inside");
     },
     [](const TempFolder& f) { fs::remove_all(f.path / kSaveFile); }, false},
    {"the temp file's name is a folder",
     [](const TempFolder& f) { fs::create_directories(f.path / "Save.ini.tmp" / "x"); },
     [](const TempFolder& f) { fs::remove_all(f.path / "Save.ini.tmp"); }, true},
    {"the save folder vanished", [](const TempFolder& f) { fs::remove_all(f.path); },
     [](const TempFolder& f) { fs::create_directories(f.path); }, false},
    {"the file cannot grow, as on a full disk",
     [](const TempFolder&) {
         // A write past the limit stores what fits and then fails, as a full disk does; the
         // signal that would end the process instead is not wanted here.
         ::signal(SIGXFSZ, SIG_IGN);
         ::getrlimit(RLIMIT_FSIZE, &g_file_size);
         rlimit small = g_file_size;
         small.rlim_cur = 2048;
         ::setrlimit(RLIMIT_FSIZE, &small);
     },
     [](const TempFolder&) {
         ::setrlimit(RLIMIT_FSIZE, &g_file_size);
         ::signal(SIGXFSZ, SIG_DFL);
     },
     true},
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(UnwritableSave, TheGamePlaysOnAndSaysSoOnce) {
    for (const Obstacle& o : kObstacles) {
        TempFolder folder;
        FileStorage disk(folder.path.string());
        SaveSession game(disk);
        save_read(game.session);
        save_write_progress(game.session, true);
        ASSERT_GT(slurp(folder.path / kSaveFile).size(), 2048u) << "the file must outgrow the size limit";

        // Twice: a failure after a write that worked is said again, once.
        for (int spell = 1; spell <= 2; ++spell) {
            const std::string old_file = slurp(folder.path / kSaveFile);
            game.g().cash = 700 + spell;
            game.g().score_array[0].name = "after " + std::to_string(spell);
            o.put(folder);
            testing::internal::CaptureStderr();
            for (int room_start = 0; room_start < 3; ++room_start) {
                save_write_progress(game.session, true);
                save_write_highscores(game.session);
            }
            const std::string said = testing::internal::GetCapturedStderr();
            o.clear(folder);
            EXPECT_EQ(count(said, "\n"), 1) << o.what << ": " << said;
            const std::string start = "whisker-dash: cannot write the save file " + (folder.path / kSaveFile).string();
            EXPECT_EQ(said.rfind(start, 0), 0u) << o.what << ": " << said;
            EXPECT_NE(said.find("the game goes on without saving"), std::string::npos) << o.what << ": " << said;
            EXPECT_EQ(game.g().cash, 700 + spell) << o.what;
            if (o.old_file_stays) {
                EXPECT_TRUE(slurp(folder.path / kSaveFile) == old_file) << o.what;
            }
            EXPECT_FALSE(fs::is_regular_file(folder.path / "Save.ini.tmp")) << o.what << ": a half-written file stayed";

            testing::internal::CaptureStderr();
            save_write_progress(game.session, true);
            save_write_highscores(game.session);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << o.what;
            FileStorage again(folder.path.string());
            SaveSession boot(again);
            save_read(boot.session);
            EXPECT_EQ(boot.g().cash, 700 + spell) << o.what;
            EXPECT_EQ(boot.g().score_array[0].name, "after " + std::to_string(spell)) << o.what;
        }
    }
}

// A folder where the file should be is no save at all: the boot starts a new game rather than
// reading an empty file's defaults.
TEST(UnwritableSave, AFolderInTheFilesPlaceBootsANewGame) {
    TempFolder folder;
    fs::create_directories(folder.path / kSaveFile / "inside");
    FileStorage disk(folder.path.string());
    SaveSession game(disk);
    save_read(game.session);
    EXPECT_EQ(game.g().hatslot[0].set, "none");
    EXPECT_EQ(game.g().rankmaxexp, 100);
    EXPECT_EQ(game.g().score_array[0].name, "-");
}
