#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_storage.h"
#include "save/temp_folder.h"

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct timespec mtime(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtim;
}

bool same_time(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
}  // namespace

// The XDG base directory rules: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; an empty or relative $XDG_DATA_HOME counts as unset. The folder in it is the
// one SDL_GetPrefPath("whisker-dash", "whisker-dash") named, so that saves stay where they were.
TEST(DefaultSaveFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"", "/home/ann", "/home/ann/.local/share/whisker-dash/whisker-dash/"},
        {"/data/ann", "/home/ann", "/data/ann/whisker-dash/whisker-dash/"},
        {"/data/ann/", "/home/ann", "/data/ann/whisker-dash/whisker-dash/"},
        {"relative/share", "/home/ann", "/home/ann/.local/share/whisker-dash/whisker-dash/"},
        {"./share", "/home/ann", "/home/ann/.local/share/whisker-dash/whisker-dash/"},
        {"~/share", "/home/ann", "/home/ann/.local/share/whisker-dash/whisker-dash/"},
        {"/", "/home/ann", "/whisker-dash/whisker-dash/"},
        {"/data/ann", "", "/data/ann/whisker-dash/whisker-dash/"},
        {"", "/home/ann/", "/home/ann/.local/share/whisker-dash/whisker-dash/"},
        {"", "", ""},
        {"relative", "", ""},
        {"", "relative/home", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(default_save_folder(c.xdg, c.home), c.folder) << "XDG_DATA_HOME=" << c.xdg << " HOME=" << c.home;
}

// A second storage on a folder another holds says so once and never writes there, however often
// it is asked; once the holder lets go, the folder can be taken again.
TEST(FolderClaim, ASecondClaimOnAHeldFolderWritesNothing) {
    TempFolder folder;
    const std::string save = folder.file("Save.ini");
    auto first = std::make_unique<FileStorage>(folder.path.string());
    ASSERT_TRUE(first->claim());
    EXPECT_TRUE(first->claim());  // its own claim again is no second claim
    ASSERT_TRUE(first->write("Save.ini", "[money]\ncash=1\n"));
    const std::string bytes = slurp(save);
    const struct timespec written = mtime(save);

    FileStorage second(folder.path.string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.write("Save.ini", "[money]\ncash=2\n"));
    EXPECT_FALSE(second.write("Other.ini", "x"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(second.held_elsewhere());
    EXPECT_EQ(second.read("Save.ini"), bytes);  // it reads the save as it is
    EXPECT_EQ(slurp(save), bytes);
    EXPECT_TRUE(same_time(mtime(save), written));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "Other.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "Save.ini.tmp"));
    EXPECT_EQ(said, "whisker-dash: another copy of the game is using the save folder " + folder.path.string() +
                        ": this one plays on without saving\n");

    first.reset();
    FileStorage third(folder.path.string());
    EXPECT_TRUE(third.claim());
    EXPECT_TRUE(third.write("Save.ini", "[money]\ncash=3\n"));
    EXPECT_EQ(slurp(save), "[money]\ncash=3\n");
}

// A process that holds the folder and is killed with SIGKILL leaves no lock behind: the kernel
// lets go of it with the process.
TEST(FolderClaim, AKilledHolderLeavesTheFolderFree) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        FileStorage storage(folder.path.string());
        const char held = storage.claim() ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    {
        FileStorage meanwhile(folder.path.string());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(meanwhile.claim());
        testing::internal::GetCapturedStderr();
    }
    ::kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));
    FileStorage next(folder.path.string());
    EXPECT_TRUE(next.claim());
    EXPECT_TRUE(next.write("Save.ini", "[money]\ncash=4\n"));
    EXPECT_EQ(slurp(folder.file("Save.ini")), "[money]\ncash=4\n");
}
