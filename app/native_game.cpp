#include "app/native_game.h"

#include <SDL.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "boot/room_names.h"
#include "control/assembled_game.h"
#include "engine/dump.h"
#include "platform/world_address.h"
#include "save/save_file.h"

namespace {
bool is_dir(const std::string& p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writable(const std::string& path) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(f);
}

volatile std::sig_atomic_t g_quit_signal = 0;

void note_quit(int) { g_quit_signal = 1; }

std::string_view env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// $HOME, or when that is not set to an absolute path the user's home as the system knows it.
std::string home_folder() {
    if (env("HOME").starts_with('/')) return std::string(env("HOME"));
    std::string home;
    std::vector<char> buf(16384);
    passwd pw{}, *found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        home = found->pw_dir;
    return home;
}

// Makes the folder and the parents it lacks, each open to its owner alone, as SDL_GetPrefPath
// made the default one.
std::error_code make_own_folders(const std::string& path) {
    std::error_code error;
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            error = std::error_code(errno, std::generic_category());
        else
            error.clear();
        if (at == std::string::npos) break;
    }
    return error;
}

bool read_all(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in) || in.eof();
}
}  // namespace

std::string find_assets(const std::string& given) {
    if (!given.empty()) return given;
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    for (const std::string& c : {base + "assets", base + "../share/whisker-dash/assets"})
        if (is_dir(c)) return c;
    return base + "assets";
}

bool NativeGame::prepare(const Options& o, std::string& error) {
    options_ = o;
    const std::string assets = find_assets(o.assets);
    if (!atlas_.load_file(assets, error, engine::density_for_ratio(o.pixel_ratio))) {
        error = "cannot load the game's assets: " + error;
        return false;
    }
    // Names in scripts the baked sheets lack come from the system's fonts, drawn at the pixel
    // ratio's device pixels to a view pixel, as sharp as the sheets of its density.
    run_time_text_ = std::make_unique<engine::RunTimeText>(shaper_, atlas_, o.pixel_ratio);
    atlas_.draw_run_time_text(run_time_text_.get());
    // The script is read whole before frame 0, so a bad line stops the start, not the run.
    std::vector<InputEvent> events;
    if (!o.input.empty()) {
        std::string text;
        if (!read_all(o.input, text)) return error = "cannot read the input file " + o.input, false;
        std::string why;
        if (!parse_input_script(text, events, why)) return error = o.input + ": " + why, false;
    }
    seed_ = o.headless ? 1 : static_cast<std::uint64_t>(SDL_GetPerformanceCounter());
    for (const InputEvent& e : events)
        if (e.type == InputEvent::Type::seed) seed_ = e.seed;
    if (o.seed) seed_ = *o.seed;

    std::string save_dir = o.save_dir;
    const bool own_folder = save_dir.empty();
    if (own_folder) save_dir = default_save_folder(env("XDG_DATA_HOME"), home_folder());
    // A folder that is not there yet is made, with its parents; a file in its way stops the start.
    std::error_code made;
    if (!save_dir.empty() && !std::filesystem::exists(save_dir, made)) {
        if (own_folder)
            made = make_own_folders(save_dir);
        else
            std::filesystem::create_directories(save_dir, made);
    }
    if (made) return error = "cannot make the save folder " + save_dir + " (" + made.message() + ")", false;
    if (save_dir.empty() || !is_dir(save_dir))
        return error = "the save folder " + (save_dir.empty() ? std::string("(none)") : save_dir) + " is not a folder",
               false;
    for (const Screenshot& s : o.screenshots)
        if (!writable(s.file)) return error = "cannot write the screenshot " + s.file, false;
    if (!o.dump.empty() && !writable(o.dump)) return error = "cannot write the dump " + o.dump, false;
    if (!o.trace.empty()) {
        trace_.open(o.trace, std::ios::binary | std::ios::trunc);
        if (!trace_) return error = "cannot write the trace " + o.trace, false;
    }

    storage_ = std::make_unique<FileStorage>(save_dir);
    // A second copy on a folder another holds plays on without writing there; the storage says so.
    storage_->claim();
    assembled_ = AssembledGame::assemble({atlas_,
                                          storage_.get(),
                                          {o.display_w, o.display_h, o.large_screen},
                                          seed_,
                                          o.room.empty() ? kTitleRoom : o.room},
                                         error);
    if (!assembled_) return false;
    engine::Game& game = assembled_->game();
    game.dialogs().attach(&dialogs_);
    dialogs_.set_clock([this] { return assembled_->game().frame(); });
    game.log().set_keep(!o.dump.empty());
    if (trace_.is_open()) game.set_trace([this](const std::string& line) { trace_ << line << '\n'; });
    script_.emplace(std::move(events), dialogs_);
    bot_on_ = o.bot;
    connect_world_table(o.headless);
    return true;
}

// The window asks the world table's server at its address, or at the default one; headless asks
// one only when the setting names it, and otherwise takes the input script's world lines.
void NativeGame::connect_world_table(bool headless) {
    const char* setting = std::getenv("WHISKER_WORLD_URL");
    if (headless && !setting) return;
    const std::string address = world_server_address(setting ? setting : kDefaultWorldServer);
    if (address.empty()) {
        std::fprintf(stderr,
                     "whisker-dash: WHISKER_WORLD_URL is neither an https address nor an http one on this machine: "
                     "the world table is not asked\n");
        return;
    }
    world_ = std::make_unique<CurlWorldTable>(address);
    game().world_table().attach(world_.get());
}

std::vector<InputEvent> NativeGame::deliver_world_answers(std::int64_t frame, bool wait) {
    std::vector<InputEvent> lines;
    if (!world_) return lines;
    if (wait) world_->wait_for_answers();
    for (CurlWorldTable::Answer& a : world_->take_answers()) {
        InputEvent e;
        e.frame = frame;
        e.type = InputEvent::Type::world;
        e.status = a.status;
        // A line holds the answer: a line break in JSON is a space.
        for (char& c : a.body)
            if (c == '\n' || c == '\r') c = ' ';
        e.text = a.body;
        engine::AsyncReply reply;
        reply.kind = engine::AsyncReply::Kind::world;
        reply.id = a.id;
        reply.status = a.status;
        reply.text = std::move(a.body);
        game().post_reply(std::move(reply));
        lines.push_back(std::move(e));
    }
    return lines;
}

void NativeGame::feed(std::int64_t frame, const std::function<void(const InputEvent&)>& applied) {
    script_->apply(game(), frame, bot_on_, applied);
    if (bot_on_) bot_.before_frame(game());
}

bool NativeGame::wants_picture(std::int64_t frame, std::int64_t last) const {
    for (const Screenshot& s : options_.screenshots)
        if (s.frame == frame || (s.frame < 0 && frame == last)) return true;
    return false;
}

std::vector<std::string> NativeGame::pictures_at(std::int64_t frame, std::int64_t last) const {
    std::vector<std::string> files;
    for (const Screenshot& s : options_.screenshots)
        if (s.frame == frame || (s.frame < 0 && frame == last)) files.push_back(s.file);
    return files;
}

bool NativeGame::finish(std::string& error) {
    // Nothing more goes to the network once the session has ended.
    if (world_) game().world_table().attach(nullptr);
    if (trace_.is_open()) trace_.flush();
    if (options_.dump.empty()) return true;
    std::ofstream out(options_.dump, std::ios::binary | std::ios::trunc);
    out << engine::dump_json(game()) << '\n';
    if (!out) return error = "cannot write the dump " + options_.dump, false;
    return true;
}

void NativeGame::save_now() {
    if (assembled_) save_on_quit(assembled_->session());
}

void catch_quit_signals() {
    // SDL would turn SIGINT and SIGTERM into a quit event, and leave SIGHUP to end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction a {};
    a.sa_handler = note_quit;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &a, nullptr);
}

bool quit_signalled() { return g_quit_signal != 0; }
