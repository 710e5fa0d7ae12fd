/*
 * Starts the built program through a shell and judges it from outside, by its exit code, printed
 * text, JSON dump, trace, PNG files and Save.ini. The fixture gives a test its own temporary
 * folder for scripts, saves and outputs; run starts the program and slurp reads back what it left.
 * The JSON checks are plain substring searches, so they depend on exact spelling and field order.
 * Tests that compare two runs must restore the same save state in between.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The runner as tools and scripts call it: a child process, its exit code and its files.
namespace {
namespace fs = std::filesystem;

struct Result {
    int code;
    // Holds standard output too, since run merges both streams; the help text is read from here.
    std::string err;
};

Result run(const std::string& args) {
    const std::string cmd = std::string(WD_BINARY) + " --assets " + WD_TEST_ASSETS + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    // pclose gives a wait status, not an exit code, so it has to be decoded. A failed popen ends
    // as -1 and cannot pass for a success.
    const int status = p ? pclose(p) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The folder name joins the process id and the test name, so tests running side by side do not
// share saves. The destructor removes the folder with all it holds.
struct Cli : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("wd_cli_" + std::to_string(::getpid()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Cli() { fs::create_directories(dir); }
    ~Cli() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    std::string save() const { return " --save-dir " + dir.string(); }
};
}  // namespace

TEST_F(Cli, BadStartsSayWhyInOneLineAndExitTwo) {
    // The first line is well formed and the second is not, so the parser must get past a good line
    // before it fails. The file also serves below as a save folder path that is not a folder.
    std::ofstream(path("bad.txt")) << "10 down 1 2\n11 wiggle\n";
    const std::string cases[] = {
        "--headless --frames",
        "--headless --frames -3" + save(),
        "--headless --frames 5 --display 0x5" + save(),
        "--headless --frames 5 --bogus" + save(),
        "--headless" + save(),
        "--headless --frames 5 --room nowhere" + save(),
        "--headless --frames 5 --input " + path("missing.txt") + save(),
        "--headless --frames 5 --input " + path("bad.txt") + save(),
        "--headless --frames 5 --dump /nonexistent/dir/d.json" + save(),
        "--headless --frames 5 --screenshot /nonexistent/dir/s.png" + save(),
        "--headless --frames 5 --save-dir " + path("bad.txt"),
        "--headless --frames 5 --save-dir " + path("bad.txt") + "/under-a-file",
        "--headless --frames 5 --screenshot x.png@abc" + save(),
    };
    for (const std::string& c : cases) {
        const Result r = run(c);
        EXPECT_EQ(r.code, 2) << c << "\n" << r.err;
        // rfind from position 0 can match only at the start, so it returns 0 exactly when the text
        // begins with the prefix.
        EXPECT_EQ(r.err.rfind("whisker-dash: ", 0), 0u) << c << "\n" << r.err;
    }
    EXPECT_NE(run("--headless --frames 5 --input " + path("bad.txt") + save()).err.find("line 2"), std::string::npos);
}

TEST_F(Cli, AMissingSaveFolderIsMadeWithItsParents) {
    ASSERT_EQ(run("--headless --frames 5 --save-dir " + path("new/deeper/saves")).code, 0);
    EXPECT_TRUE(fs::is_regular_file(dir / "new/deeper/saves/Save.ini"));
}

// Every room start saves; a save that cannot be written is said once and the run goes on.
TEST_F(Cli, AnUnwritableSaveIsSaidOnceAndTheRunGoesOn) {
    // A folder already named Save.ini makes the write fail for any user, even one whom file
    // permissions would not stop.
    fs::create_directory(dir / "Save.ini");
    std::ofstream(path("in.txt")) << "20 down 400 300\n";
    const Result r = run("--headless --frames 200 --room testlevel --input " + path("in.txt") + " --dump " +
                         path("d.json") + save());
    EXPECT_EQ(r.code, 0) << r.err;
    std::size_t said = 0;
    // Steps one character past each hit so that the search moves on; no message at all fails the
    // test just as two do.
    for (std::size_t at = r.err.find("cannot write the save file"); at != std::string::npos;
         at = r.err.find("cannot write the save file", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << r.err;
    EXPECT_NE(slurp(dir / "d.json").find("\"isgamesactiavated\":1"), std::string::npos);
}

TEST_F(Cli, AHeldTouchRunsAndTheDumpShowsIt) {
    std::ofstream(path("in.txt")) << "20 down 400 300\n";
    const std::string args = "--headless --frames 200 --room testlevel --input " + path("in.txt") + " --dump " +
                             path("d.json") + " --trace " + path("t.jsonl") + save();
    ASSERT_EQ(run(args).code, 0);
    const std::string d = slurp(dir / "d.json");
    EXPECT_NE(d.find("\"frame\":200,\"room\":\"testlevel\""), std::string::npos);
    EXPECT_NE(d.find("\"isgamesactiavated\":1"), std::string::npos);
    // The comma closes the number, so 20 or 2.5 would not match.
    EXPECT_NE(d.find("\"seconds\":2,"), std::string::npos);
    // The jump must sound in the very frame the touch goes down, with the priority 5 that player
    // passes to sfx.
    EXPECT_NE(d.find("{\"frame\":20,\"event\":\"sound\",\"name\":\"sfx_jump01\",\"priority\":5,\"loop\":false}"),
              std::string::npos);
    std::size_t runners = 0;
    for (std::size_t at = d.find("\"kind\":\"player\""); at != std::string::npos; at = d.find("\"kind\":\"player\"", at + 1))
        ++runners;
    EXPECT_EQ(runners, 1u);
    const std::string t = slurp(dir / "t.jsonl");
    EXPECT_NE(t.find("\"event\":\"create\""), std::string::npos);
    EXPECT_NE(t.find("\"event\":\"destroy\""), std::string::npos);  // the boot room's controller
    // The same arguments on the same save give the same bytes.
    fs::copy_file(dir / "d.json", dir / "first.json");
    // The first run left a save, and the second has to start without one as the first did. The
    // dump was copied because the second run writes to the same path.
    fs::remove(dir / "Save.ini");
    ASSERT_EQ(run(args).code, 0);
    EXPECT_EQ(slurp(dir / "d.json"), slurp(dir / "first.json"));
}

TEST_F(Cli, ScreenshotsHaveTheDisplaySize) {
    const std::string args = "--headless --frames 30 --display 800x480 --screenshot " + path("a.png") + "@10" +
                             " --screenshot " + path("b.png") + save();
    ASSERT_EQ(run(args).code, 0);
    for (const char* f : {"a.png", "b.png"}) {
        const std::string png = slurp(dir / f);
        // A PNG opens with an 8-byte signature and the header chunk's 4-byte length and 4-byte
        // type, so the width is at byte 16 and the height at 20, ending at 24.
        ASSERT_GT(png.size(), 24u) << f;
        // Reads four bytes, highest first. The unsigned casts keep a byte of 0x80 or more from
        // turning negative. A width of 800 is stored as 00 00 03 20, and 3 * 256 + 32 = 800.
        auto be32 = [&](std::size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(be32(16), 800u) << f;
        EXPECT_EQ(be32(20), 480u) << f;
    }
}

TEST_F(Cli, ABotRunIsTheSameToTheByte) {
    // With no touch script, the bot and the fixed seed drive the run; a differing byte means that
    // something else, such as time, reached the game.
    const std::string args =
        "--headless --bot --room testlevel --frames 3000 --seed 5 --dump " + path("d.json") + save();
    ASSERT_EQ(run(args).code, 0);
    const std::string first = slurp(dir / "d.json");
    fs::remove(dir / "Save.ini");
    ASSERT_EQ(run(args).code, 0);
    EXPECT_EQ(slurp(dir / "d.json"), first);
    // The bot got the run going and jumped.
    EXPECT_NE(first.find("\"isgamesactiavated\":1"), std::string::npos);
    // Two runs that never got going would also be equal, so the jump sound has to be there.
    EXPECT_NE(first.find("sfx_jump01"), std::string::npos);
}

TEST_F(Cli, HelpExplainsEveryOptionAndVersionSaysWhichThisIs) {
    const Result help = run("--help");
    EXPECT_EQ(help.code, 0);
    // The newline, the two spaces and the closing space tie a match to the option's own entry, so
    // a mention inside another option's text does not count.
    for (const char* option : {"--headless", "--frames", "--seed", "--display", "--large-screen", "--bot", "--save-dir",
                               "--room", "--screenshot", "--input", "--dump", "--trace", "--record", "--renderer",
                               "--assets", "--stats", "--help", "--version"})
        EXPECT_NE(help.err.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    const Result version = run("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.err.rfind("whisker-dash ", 0), 0u);
}

// The whole loop between two runs, as a player taps through it on a 1280x720 display (the view
// is 718x404, so a point of the view is that share of the display): the title, a run the bot
// plays for a while and then loses, a name, the highscores, the hub, the options and its
// switches, back to the hub, and the exit question.
TEST_F(Cli, TheWholeLoopPlaysFromAScript) {
    // Each press is let go one frame later, which makes it a tap. The first button's 237, 576
    // comes from the view point (133, 323): 133 * 1280 / 718 is about 237, and 323 * 720 / 404
    // about 576. Frames 900 to 1600 leave time to lose the run without the bot.
    std::ofstream(path("loop.txt")) << "5 down 640 600\n6 up\n"
                                       "20 bot on\n900 bot off\n"
                                       "1600 down 237 576\n1601 up\n"  // the name button
                                       "1610 text ok Ann O'Brien\n"
                                       "1611 ad loaded 320 50\n"
                                       "1700 down 384 634\n1701 up\n"  // the highscores' hub button
                                       "1750 down 128 612\n1751 up\n"  // options
                                       "1800 down 448 432\n1801 up\n"  // music off
                                       "1850 down 832 432\n1851 up\n"  // sound off
                                       "1900 down 640 612\n1901 up\n"  // back to the hub
                                       "1950 back\n1960 answer yes\n";
    const Result r =
        run("--headless --frames 3000 --seed 3 --input " + path("loop.txt") + " --dump " + path("d.json") + save());
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string d = slurp(dir / "d.json");
    // Returns the first wanted text not found after the one before it, so a failure prints the
    // missing step, or an empty string when all come in order. Other events may lie between, and a
    // text listed twice needs two separate hits.
    auto order = [&](std::initializer_list<std::string> wanted) {
        std::size_t at = 0;
        for (const std::string& w : wanted) {
            const std::size_t next = d.find(w, at);
            if (next == std::string::npos) return w;
            at = next + 1;
        }
        return std::string();
    };
    EXPECT_EQ(order({"\"event\":\"ad\",\"call\":\"init\"",
                     "\"event\":\"room\",\"name\":\"rm_menu\"",
                     "\"call\":\"request\",\"unit\":\"whisker-dash-title\"",
                     "\"event\":\"room\",\"name\":\"testlevel\"",
                     "\"name\":\"msc_ambience_01\"",
                     "\"name\":\"msc_running_theme\",\"target\":0,\"ms\":0",
                     "\"name\":\"msc_running_theme\",\"target\":0.5,\"ms\":3000",
                     "\"call\":\"request\",\"unit\":\"whisker-dash-results\"",
                     "\"name\":\"msc_running_theme\",\"target\":0.5,\"ms\":0",
                     "\"name\":\"msc_running_theme\",\"target\":0,\"ms\":500",
                     "\"prompt\":\"What's your name?\"",
                     "\"event\":\"stop\",\"name\":\"msc_ambience_01\"",
                     "\"event\":\"room\",\"name\":\"highscores\"",
                     "\"call\":\"remove\"",
                     "\"name\":\"msc_indoors\"",
                     "\"call\":\"move\",\"x\":480",
                     "\"call\":\"request\",\"unit\":\"whisker-dash-results\"",
                     "\"event\":\"room\",\"name\":\"rm_character\"",
                     "\"event\":\"room\",\"name\":\"rm_options\"",
                     "\"event\":\"stop\",\"name\":\"msc_indoors\"",
                     "\"event\":\"room\",\"name\":\"rm_character\"",
                     "\"prompt\":\"Exit game?\"",
                     "\"event\":\"end\""}),
              "");
    // Events give a room under "name", so this matches the dump's own room field.
    EXPECT_NE(d.find("\"room\":\"rm_character\""), std::string::npos);
    EXPECT_NE(d.find("\"music\":0"), std::string::npos);
    EXPECT_NE(d.find("\"audio\":0"), std::string::npos);
    EXPECT_NE(d.find("[\"Ann O'Brien\","), std::string::npos);
    const std::string saved = slurp(dir / "Save.ini");
    // The typed name must reach the first highscore entry with its apostrophe intact inside the
    // quotes.
    EXPECT_NE(saved.find("[highscore0]\nname=\"Ann O'Brien\""), std::string::npos);
}
