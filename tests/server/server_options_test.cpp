#include <gtest/gtest.h>

#include "app/server/server_options.h"

// The world server's file lies beside the game's own save folder, under the XDG rules the game
// follows.
TEST(WorldServerOptions, TheDefaultDatabaseLiesBesideTheSaveFolder) {
    struct Row {
        const char *xdg, *home, *file;
    };
    const Row rows[] = {
        {"/data", "/home/mia", "/data/whisker-dash/world-server/world.db"},
        {"/data//", "/home/mia", "/data/whisker-dash/world-server/world.db"},
        {"", "/home/mia/", "/home/mia/.local/share/whisker-dash/world-server/world.db"},
        {"relative", "/home/mia", "/home/mia/.local/share/whisker-dash/world-server/world.db"},
        {"", "", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(default_world_database(r.xdg, r.home), r.file) << r.xdg << " " << r.home;
}
