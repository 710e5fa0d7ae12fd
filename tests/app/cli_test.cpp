#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The runner as tools and scripts call it: a child process, its exit code and its files.
namespace {
namespace fs = std::filesystem;

struct Result {
    int code;
    // Holds standard output too, since run merges both streams; the help text is read from here.
    std::string err;
};

// `env` is put before the command: "VAR=value ..." for the environment it runs in.
Result run(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + " " + WD_BINARY + " --assets " + WD_TEST_ASSETS + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    const int status = p ? pclose(p) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The runner started in the background, its stderr going to a file: for what only a process
// that is still running can show.
extern "C" char** environ;
struct Background {
    Background(const std::vector<std::string>& args, const std::string& err_file) {
        std::vector<std::string> all{WD_BINARY, "--assets", WD_TEST_ASSETS};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid, WD_BINARY, &files, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Background() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // Sends the signal and waits for the end: the exit code, or -1 when killed by a signal.
    int stop(int sig) {
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid = -1;
};

// Waits up to 60 s (the sanitized build boots slowly on a busy machine, and a save's flushes to
// the disk may take a while when other tests flush too) for a file to be there. A run in the
// background shows how far it has gone with a screenshot of a frame: once that is there, every
// frame before it has run, and the room starts in them have written.
bool appears(const fs::path& p) {
    for (int i = 0; i < 600; ++i) {
        if (fs::exists(p) && fs::file_size(p) > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

struct timespec mtime(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mtim;
}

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
        "--headless --frames 5 --pixel-ratio 0.5" + save(),
        "--headless --frames 5 --pixel-ratio 4.5" + save(),
        "--headless --frames 5 --pixel-ratio 2x" + save(),
        "--headless --frames 5 --pixel-ratio nan" + save(),
        "--headless --frames 5 --pixel-ratio 1e0" + save(),
        "--frames 5 --pixel-ratio 2" + save(),
    };
    for (const std::string& c : cases) {
        const Result r = run(c);
        EXPECT_EQ(r.code, 2) << c << "\n" << r.err;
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
    EXPECT_NE(d.find("\"seconds\":2,"), std::string::npos);
    EXPECT_NE(d.find("{\"frame\":20,\"event\":\"sound\",\"name\":\"sfx_jump01\",\"priority\":5,\"loop\":false}"),
              std::string::npos);
    std::size_t runners = 0;
    for (std::size_t at = d.find("\"kind\":\"player\""); at != std::string::npos;
         at = d.find("\"kind\":\"player\"", at + 1))
        ++runners;
    EXPECT_EQ(runners, 1u);
    const std::string t = slurp(dir / "t.jsonl");
    EXPECT_NE(t.find("\"event\":\"create\""), std::string::npos);
    EXPECT_NE(t.find("\"event\":\"destroy\""), std::string::npos);  // the boot room's controller
    // The same arguments on the same save give the same bytes.
    fs::copy_file(dir / "d.json", dir / "first.json");
    fs::remove(dir / "Save.ini");
    ASSERT_EQ(run(args).code, 0);
    EXPECT_EQ(slurp(dir / "d.json"), slurp(dir / "first.json"));
}

// A picture is the display's size times the pixel ratio (rounded, as a browser sizes a canvas),
// and the ratio changes nothing but the picture: the state is the same to the byte.
TEST_F(Cli, ScreenshotsHaveTheDisplaySizeTimesThePixelRatio) {
    const struct {
        const char* ratio;
        unsigned w, h;
    } cases[] = {{"", 800, 480},
                 {" --pixel-ratio 2", 1600, 960},
                 {" --pixel-ratio 2.625", 2100, 1260},
                 {" --pixel-ratio 1.33", 1064, 638}};
    std::string first_dump;
    for (const auto& c : cases) {
        const std::string args = "--headless --frames 30 --display 800x480 --room rm_shop --screenshot " +
                                 path("a.png") + "@10" + " --screenshot " + path("b.png") + " --dump " +
                                 path("d.json") + c.ratio + save();
        ASSERT_EQ(run(args).code, 0) << c.ratio;
        for (const char* f : {"a.png", "b.png"}) {
            const std::string png = slurp(dir / f);
            ASSERT_GT(png.size(), 24u) << f;
            auto be32 = [&](std::size_t at) {
                return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
                       (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
            };
            EXPECT_EQ(be32(16), c.w) << f << c.ratio;
            EXPECT_EQ(be32(20), c.h) << f << c.ratio;
        }
        const std::string dump = slurp(dir / "d.json");
        if (first_dump.empty()) first_dump = dump;
        EXPECT_EQ(dump, first_dump) << c.ratio;
        fs::remove(dir / "Save.ini");
    }
}

// From the run room, and from the start, where the bot taps through the title into the run.
TEST_F(Cli, ABotRunIsTheSameToTheByte) {
    for (const char* from : {"--room testlevel --frames 3000", "--frames 600"}) {
        const std::string args =
            std::string("--headless --bot ") + from + " --seed 5 --dump " + path("d.json") + save();
        fs::remove(dir / "Save.ini");
        ASSERT_EQ(run(args).code, 0) << from;
        const std::string first = slurp(dir / "d.json");
        fs::remove(dir / "Save.ini");
        ASSERT_EQ(run(args).code, 0) << from;
        EXPECT_EQ(slurp(dir / "d.json"), first) << from;
        // The bot got the run going and jumped.
        EXPECT_NE(first.find("\"room\":\"testlevel\""), std::string::npos) << from;
        EXPECT_NE(first.find("\"isgamesactiavated\":1"), std::string::npos) << from;
        EXPECT_NE(first.find("sfx_jump01"), std::string::npos) << from;
    }
    // From the start, the title came first.
    const std::string d = slurp(dir / "d.json");
    const std::size_t title = d.find("\"event\":\"room\",\"name\":\"rm_menu\"");
    ASSERT_NE(title, std::string::npos);
    EXPECT_NE(d.find("\"event\":\"room\",\"name\":\"testlevel\"", title), std::string::npos);
}

TEST_F(Cli, HelpExplainsEveryOptionAndVersionSaysWhichThisIs) {
    const Result help = run("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--headless", "--frames", "--seed", "--display", "--large-screen", "--bot",
                               "--pixel-ratio", "--save-dir", "--room", "--screenshot", "--input", "--dump", "--trace",
                               "--record", "--renderer", "--assets", "--stats", "--help", "--version"})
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

// SIGTERM, SIGINT and SIGHUP end a run as a quit does: exit code 0 and the state saved, the
// same write as a room start's. Save.ini is taken away after the room starts wrote it (in the run
// room, where nothing else writes until a run is played), so only the quit can have put it back.
TEST_F(Cli, ASignalMidRunSavesAndExitsZero) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        fs::remove(dir / "at5.png");
        Background game({"--headless", "--frames", "1000000000", "--room", "testlevel", "--screenshot",
                         path("at5.png") + "@5", "--save-dir", dir.string()},
                        path("err.txt"));
        ASSERT_GT(game.pid, 0);
        ASSERT_TRUE(appears(dir / "at5.png")) << "the run never reached frame 5";
        ASSERT_TRUE(fs::exists(dir / "Save.ini")) << "no room start wrote Save.ini";
        fs::remove(dir / "Save.ini");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_FALSE(fs::exists(dir / "Save.ini")) << "something else wrote Save.ini";
        EXPECT_EQ(game.stop(sig), 0) << strsignal(sig) << ": " << slurp(dir / "err.txt");
        EXPECT_NE(slurp(dir / "Save.ini").find("[items17]"), std::string::npos) << strsignal(sig);
        EXPECT_FALSE(fs::exists(dir / "Save.ini.tmp"));
        EXPECT_EQ(slurp(dir / "err.txt"), "");
    }
}

// A quit inside the options room after a redeem code keeps the code's hat and its flag, and so
// does the end of --frames, a plain stop that writes nothing itself: the code was written the
// moment it was used.
TEST_F(Cli, AQuitKeepsARedeemedHatAndSoDoesAPlainStop) {
    std::ofstream(path("code.txt")) << "10 down 640 288\n11 up\n20 text ok zemb\n";
    ASSERT_EQ(run("--headless --frames 90 --room rm_options --input " + path("code.txt") + save()).code, 0);
    const std::string stopped = slurp(dir / "Save.ini");
    EXPECT_NE(stopped.find("bandaid=1"), std::string::npos) << stopped;
    EXPECT_NE(stopped.find("[items0]\ninuse=0\nitemid=56\n"), std::string::npos) << stopped;

    // The exit question's yes is a quit too.
    fs::remove(dir / "Save.ini");
    std::ofstream(path("yes.txt")) << "10 down 640 288\n11 up\n20 text ok zemb\n60 back\n70 answer yes\n";
    ASSERT_EQ(run("--headless --frames 200 --room rm_options --input " + path("yes.txt") + save()).code, 0);
    EXPECT_NE(slurp(dir / "Save.ini").find("bandaid=1"), std::string::npos);
}

// A game killed with SIGKILL a moment after the player got something comes back with it: a
// hat bought, a case's prize, a hat sold, a code's hat. Ended while a case rolls, it comes back
// with the case's coins and no prize; that moment is ended by the end of --frames, which writes
// nothing, as a kill, since a headless game would roll on past the reveal before a kill from
// here could reach it. The places are those of the 1280x720 display (a view of 718x404): the
// shop's first offer and its Random Box, the wardrobe's first slot and its sell button, the
// options room's code button.
TEST_F(Cli, AGameKilledAMomentAfterAPurchaseASaleOrACodeKeepsIt) {
    struct Moment {
        const char* what;
        const char* room;
        const char* script;
        int frame;  // the game ends once this frame has run
        bool kill;  // by SIGKILL, or else by the end of --frames
        std::vector<std::string> kept, gone;
    };
    const std::string saved = "[money]\ncash=1000\n[items0]\nitemid=1\nprice=150\nsprite=73\n";
    const std::string second_slot_empty = "[items1]\ninuse=0\nitemid=0\n";
    const std::string buy_a_case = "10 down 1105 315\n11 up\n";
    const Moment moments[] = {
        {"a hat bought",
         "rm_shop",
         "10 down 192 315\n11 up\n",
         15,
         true,
         {"[items1]\ninuse=0\nitemid=32\n", "cash=920"},
         {}},
        {"a case rolling", "rm_shop", buy_a_case.c_str(), 60, false, {"cash=1000", second_slot_empty}, {}},
        {"a case revealed", "rm_shop", buy_a_case.c_str(), 200, true, {"cash=800"}, {second_slot_empty}},
        {"a hat sold",
         "rm_hats",
         "10 down 603 243\n11 up\n20 down 704 619\n21 up\n30 answer yes\n",
         35,
         true,
         {"cash=1075", "[items0]\nitemid=0\n"},
         {}},
        {"a code's hat",
         "rm_options",
         "10 down 640 288\n11 up\n20 text ok velmorath\n",
         25,
         true,
         {"quillmar=1", "[items1]\ninuse=0\nitemid=34\n"},
         {}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        std::ofstream(dir / "Save.ini", std::ios::trunc) << saved;
        std::ofstream(path("script.txt"), std::ios::trunc) << m.script;
        const std::string at = std::to_string(m.frame);
        if (m.kill) {
            fs::remove(dir / "at.png");
            Background game({"--headless", "--frames", "1000000000", "--room", m.room, "--input", path("script.txt"),
                             "--screenshot", path("at.png") + "@" + at, "--save-dir", dir.string()},
                            path("err.txt"));
            ASSERT_TRUE(appears(dir / "at.png")) << "the game never reached frame " << m.frame;
            EXPECT_EQ(game.stop(SIGKILL), -1);
        } else {
            ASSERT_EQ(run("--headless --frames " + std::to_string(m.frame + 1) + " --room " + m.room + " --input " +
                          path("script.txt") + save())
                          .code,
                      0);
        }
        const std::string file = slurp(dir / "Save.ini");
        for (const std::string& k : m.kept) EXPECT_NE(file.find(k), std::string::npos) << k << " in\n" << file;
        for (const std::string& g : m.gone) EXPECT_EQ(file.find(g), std::string::npos) << g << " in\n" << file;
    }
}

// One save folder, one game: a second copy on a folder another copy holds says so in one line
// and plays without ever writing there; a copy killed with SIGKILL leaves nothing behind that
// keeps the next one from taking the folder.
TEST_F(Cli, ASecondCopyOnAHeldFolderNeverWritesThere) {
    Background first(
        {"--headless", "--frames", "1000000000", "--screenshot", path("at5.png") + "@5", "--save-dir", dir.string()},
        path("first.txt"));
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(appears(dir / "at5.png")) << "the first copy never reached frame 5";
    const std::string bytes = slurp(dir / "Save.ini");
    const struct timespec written = mtime(dir / "Save.ini");
    // Room starts, a run and its end, a quit: each would write.
    std::ofstream(path("in.txt")) << "20 down 400 300\n600 back\n610 answer yes\n";
    const Result second = run("--headless --frames 900 --room testlevel --input " + path("in.txt") + save());
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(second.err, "whisker-dash: another copy of the game is using the save folder " + dir.string() +
                              ": this one plays on without saving\n");
    EXPECT_EQ(slurp(dir / "Save.ini"), bytes);
    const struct timespec now = mtime(dir / "Save.ini");
    EXPECT_TRUE(now.tv_sec == written.tv_sec && now.tv_nsec == written.tv_nsec);
    EXPECT_FALSE(fs::exists(dir / "Save.ini.tmp"));

    EXPECT_EQ(first.stop(SIGKILL), -1);
    fs::remove(dir / "Save.ini");
    const Result next = run("--headless --frames 5" + save());
    EXPECT_EQ(next.code, 0);
    EXPECT_EQ(next.err, "");
    EXPECT_TRUE(fs::exists(dir / "Save.ini"));
    EXPECT_EQ(slurp(dir / "first.txt"), "");
}

// Without --save-dir the save goes where the XDG base directory rules say, in the folder
// SDL_GetPrefPath named before: an empty or relative XDG_DATA_HOME counts as unset.
TEST_F(Cli, TheDefaultSaveFolderFollowsTheXdgRules) {
    const fs::path home = dir / "home", data = dir / "data";
    const fs::path under_home = home / ".local/share/whisker-dash/whisker-dash/Save.ini";
    for (const std::string xdg : {"XDG_DATA_HOME=", "XDG_DATA_HOME=relative/data", "-u XDG_DATA_HOME"}) {
        fs::remove_all(home);
        const Result r =
            run("--headless --frames 5", "cd " + dir.string() + " && env " + xdg + " HOME=" + home.string());
        EXPECT_EQ(r.code, 0) << xdg << ": " << r.err;
        EXPECT_TRUE(fs::is_regular_file(under_home)) << xdg;
        EXPECT_FALSE(fs::exists(dir / "whisker-dash")) << xdg;
        EXPECT_FALSE(fs::exists(dir / "relative")) << xdg;
        // The folders the game makes are its owner's alone, as SDL made them.
        EXPECT_EQ(fs::status(under_home.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all) << xdg;
    }
    const Result r = run("--headless --frames 5", "env XDG_DATA_HOME=" + data.string() + " HOME=" + home.string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(data / "whisker-dash/whisker-dash/Save.ini"));
}
