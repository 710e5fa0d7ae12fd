#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/server/answer_board.h"
#include "app/server/replay_workers.h"
#include "app/server/server_options.h"
#include "app/server/world_api.h"
#include "app/server/world_store.h"
#include "engine/atlas.h"

// whisker-dash-server: the world table. It replays every run it is sent through the game's one
// way in and keeps those whose replay ends with what they claim.
namespace {
std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string home_folder() {
    if (env("HOME").starts_with('/')) return std::string(env("HOME"));
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// The generated assets: --assets, else beside the binary, else where it installs.
std::string find_assets(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code e;
    const auto bin = std::filesystem::read_symlink("/proc/self/exe", e).parent_path();
    for (const auto& c : {bin / "assets", bin / "../share/whisker-dash/assets"})
        if (std::filesystem::is_directory(c, e)) return c.string();
    return (bin / "assets").string();
}

// The default file's folder, and each of its parents that is missing, is made open to its owner
// alone, as the game's save folder is.
bool make_folder_for(const std::string& file, std::string& error) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::filesystem::path part;
    for (const auto& name : folder) {
        part /= name;
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make the folder " + part.string() + " (" + std::strerror(errno) + ")";
            return false;
        }
    }
    return true;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "whisker-dash-server: %s\n", why.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    ServerOptions o;
    std::string error;
    if (!parse_server_options(argc, argv, o, error)) {
        std::fprintf(stderr, "whisker-dash-server: %s\n%s", error.c_str(), server_help());
        return 2;
    }
    if (o.help) return std::fputs(server_help(), stdout), 0;
    if (o.version) return std::printf("whisker-dash-server %s\n", WD_VERSION), 0;

    // The signals that end the server are taken by one thread alone, which stops the answers;
    // every thread started from here on inherits the mask.
    sigset_t quit;
    sigemptyset(&quit);
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quit, sig);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    // A client gone before its answer is written is that answer's trouble, not the server's end.
    std::signal(SIGPIPE, SIG_IGN);

    engine::Atlas atlas;
    if (!atlas.load_file(find_assets(o.assets), error)) return fail("cannot load the game's assets: " + error);
    std::string database = o.database;
    if (database.empty()) {
        database = default_world_database(env("XDG_DATA_HOME"), home_folder());
        if (database.empty()) return fail("there is no per-user data folder: give --database");
        if (!make_folder_for(database, error)) return fail(error);
    }
    const int workers = o.workers > 0 ? o.workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A worker holds a connection for as long as it replays; the answers share a few more.
    const auto store = open_world_store(database, workers + 4, error);
    if (!store) return fail(error);
    AnswerBoard board;
    ReplayWorkers replays(*store, atlas, board, workers, std::chrono::seconds(o.replay_seconds));
    store->watch([&replays] { replays.wake(); }, [&board](std::int64_t id) { board.tell(id); });
    // Other processes' news stops before the workers and the board it goes to.
    struct Unwatch {
        WorldStore& store;
        ~Unwatch() { store.unwatch(); }
    } unwatch{*store};
    ApiLimits limits;
    limits.per_address = o.per_address;
    limits.per_install = o.per_install;
    limits.http_threads = std::max(32, 4 * workers);
    WorldApi api(*store, replays, board, limits);
    const int port = api.bind(o.host, o.port);
    if (port < 0) return fail("cannot listen on " + o.host + ":" + std::to_string(o.port));
    const bool six = o.host.find(':') != std::string::npos;
    std::printf("whisker-dash-server: the world table is at http://%s%s%s:%d/\n", six ? "[" : "", o.host.c_str(),
                six ? "]" : "", port);
    std::fflush(stdout);
    std::atomic<bool> signalled{false};
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&quit, &sig);
        signalled = true;
        api.stop();
    });
    api.serve();
    // Answers stopped for another reason: the stopper still waits for its signal, which every
    // other thread blocks.
    if (!signalled) ::kill(::getpid(), SIGTERM);
    stopper.join();
    return 0;
}
