#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/file_storage.h"
#include "save/save_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

// A save that is there but will not read is still the player's: it is said once and nothing
// takes its place. (Root reads every file, so the failure here is a path through a plain file.)
TEST(UnreadableSave, IsSaidOnceAndNeverWrittenOver) {
    TempFolder folder;
    const fs::path not_a_folder = folder.path / "plain";
    std::ofstream(not_a_folder) << "not a folder";
    FileStorage storage(not_a_folder.string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.read(kSaveFile));
    EXPECT_FALSE(storage.write(kSaveFile, "[money]\ncash=1\n"));
    EXPECT_FALSE(storage.write(kSaveFile, "[money]\ncash=2\n"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot read the save file"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
}

// A pipe where the save should be reads as no save at once, rather than waiting for a writer.
TEST(UnreadableSave, APipeIsNoSaveAndDoesNotStallTheBoot) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path / kSaveFile).c_str(), 0600), 0);
    FileStorage storage(folder.path.string());
    EXPECT_FALSE(storage.read(kSaveFile));
    // A new game's first save then takes the pipe's place.
    EXPECT_TRUE(storage.write(kSaveFile, "[money]\ncash=0\n"));
    EXPECT_TRUE(fs::is_regular_file(folder.path / kSaveFile));
}
