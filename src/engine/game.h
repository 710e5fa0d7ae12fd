#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads.h"
#include "engine/atlas.h"
#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/input_journal.h"
#include "engine/instance.h"
#include "engine/port_fit.h"
#include "engine/random.h"
#include "engine/service_log.h"
#include "engine/touch_phase.h"
#include "engine/world_table.h"

namespace engine {

class BrowserBackend;
class Storage;

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

struct RoomDef {
    std::string name;
    int width = 0, height = 0;
    // Places the room's instances when the room starts.
    std::function<void(Game&)> layout;
};

struct View {
    double x = 0, y = 0, w = 0, h = 0;
    // Screens place their items at shares of the view: across(0.5) is its middle.
    double across(double share) const { return x + share * w; }
    double down(double share) const { return y + share * h; }
};

// What the platform reports of the display.
struct Display {
    int width = 1280, height = 720;
    bool large = false;  // the large-screen device class
};

// What the game shows of its own state in a dump (process-wide values and the room's
// controller), and what it hears beside its instances.
class GameHooks {
public:
    virtual ~GameHooks() = default;
    virtual void write_globals(Json& out) const = 0;
    virtual const Instance* controller() const = 0;
    // Each reply, before any instance hears it: for the game's own state outside its rooms.
    virtual void hear(const AsyncReply& reply) { (void)reply; }
};

class Game {
public:
    explicit Game(const Atlas& atlas, std::uint64_t seed = 1);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- rooms, in the room order
    void add_room(RoomDef room);
    const RoomDef& room() const { return rooms_[static_cast<std::size_t>(room_)]; }
    int room_index(std::string_view name) const;
    const RoomDef* room_after(std::string_view name) const;
    // Asks for a room change; it takes effect when the current frame ends.
    void goto_room(std::string_view name);
    void restart_room();
    // Enters the first room and gives every instance then alive its game start.
    void start(std::string_view first_room);

    // --- the frame
    void step();
    // The frame being run, or the last one run between frames; the boot room starts in frame 0.
    std::int64_t frame() const { return frame_; }
    std::int64_t frames_run() const { return frames_run_; }
    bool ended() const { return ended_; }
    void end_game();
    // From the next frame the room waits until a touch comes down: its frames take replies and
    // are drawn, and nothing else in them runs; timers keep the frames they had left. The touch
    // that ends the wait is kept from the game, and a room change ends it too.
    void hold_until_touch() { held_ = true; }
    bool held() const { return held_; }

    // --- instances
    template <class T>
    T* create(double x, double y) {
        T* inst = new T();
        adopt(inst, kind_of<T>(), x, y);
        inst->on_create();
        return inst;
    }
    void destroy(Instance* inst);
    // Live instances of a kind in creation order (the list may hold removed ones: check alive()).
    const std::vector<Instance*>& of_kind(KindId kind) const {
        const auto k = static_cast<std::size_t>(kind);
        return k < by_kind_.size() ? by_kind_[k] : none_;
    }
    // The first live instance of a kind in creation order, or none.
    Instance* first_of(KindId kind) const {
        const auto k = static_cast<std::size_t>(kind);
        if (k < firsts_.size() && firsts_[k].known) return firsts_[k].inst;
        return find_first(kind);
    }
    template <class T>
    T* first() const {
        return static_cast<T*>(first_of(kind_of<T>()));
    }
    template <class T>
    bool exists() const {
        return first<T>() != nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (Instance* i : of_kind(kind_of<T>())) n += i->alive();
        return n;
    }
    const std::vector<Instance*>& instances() const { return all_; }

    // --- view, port, display
    const View& view() const { return view_; }
    void set_view(double x, double y, double w, double h);
    int port_width() const { return port_w_; }
    int port_height() const { return port_h_; }
    void set_port(int w, int h);
    // Where the port's picture stands on the display as it is now: all of it until the display
    // changes size inside a room.
    PortFit port_fit() const;
    Display& display() { return display_; }
    const Display& display() const { return display_; }

    // --- services
    const Atlas& atlas() const { return atlas_; }
    Atlas& fonts() { return fonts_; }  // fonts the game builds at run time
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Audio& audio() { return audio_; }
    Ads& ads() { return ads_; }
    Dialogs& dialogs() { return dialogs_; }
    WorldTable& world_table() { return world_table_; }
    // What the front end hands the game, written down while a world run is played.
    InputJournal& journal() { return journal_; }
    // Starts the journal from the next frame the game runs, on the display as it is.
    void start_journal();
    Canvas& canvas() { return canvas_; }
    ServiceLog& log() { return log_; }
    const ServiceLog& log() const { return log_; }
    void open_url(std::string_view url);
    void attach_browser(BrowserBackend* b) { browser_ = b; }
    void attach_storage(Storage* s) { storage_ = s; }
    Storage* storage() const { return storage_; }
    // The game's own state beside the engine's: what a dump shows of it, and the owner its code
    // finds from any instance. The engine never looks inside the owner; it hands it back only
    // as the type it was given, and none for any other.
    template <class Owner>
    void set_owner(Owner* owner) {
        owner_ = owner;
        hooks_ = owner;
    }
    template <class Owner>
    Owner* owner() const {
        Owner* const* o = std::any_cast<Owner*>(&owner_);
        return o ? *o : nullptr;
    }
    GameHooks* hooks() const { return hooks_; }

    // Replies arrive from the platform at any time and are handed out before the next frame.
    void post_reply(AsyncReply reply);

    // Debug trace: one JSON line per instance created or removed, and every log entry.
    void set_trace(std::function<void(const std::string&)> sink);

private:
    void adopt(Instance* inst, KindId kind, double x, double y);
    void enter_room(int index);
    void leave_room();
    void advance_animation(Instance& inst);
    void run_instances();
    // A held frame: every armed timer falls due a frame later.
    void postpone_timers();
    void draw_all();
    void sweep();
    void trace_created();
    void log_reply(const AsyncReply& reply);

    const Atlas& atlas_;
    Atlas fonts_;
    Random random_;
    Input input_;
    ServiceLog log_;
    std::int64_t frame_ = 0;
    std::int64_t frames_run_ = 0;
    // The frame whatever comes in now reaches the game in: the next to run.
    std::int64_t next_frame_ = 0;
    Audio audio_;
    Ads ads_;
    Dialogs dialogs_;
    WorldTable world_table_;
    InputJournal journal_;
    Canvas canvas_;
    BrowserBackend* browser_ = nullptr;
    Storage* storage_ = nullptr;
    GameHooks* hooks_ = nullptr;
    std::any owner_;

    std::vector<RoomDef> rooms_;
    int room_ = 0;
    int pending_room_ = -1;
    bool ended_ = false;
    bool held_ = false;

    std::vector<Instance*> all_;                   // creation order, owning
    std::vector<std::vector<Instance*>> by_kind_;  // creation order per kind
    const std::vector<Instance*> none_;            // the list of a kind never seen
    std::vector<Instance*> draw_order_;            // reused every frame
    std::vector<Instance*> undrawn_;               // created since the last draw, in creation order
    // Per kind, its first live instance once asked for: the controller and the runner are asked
    // for by most instances every frame. Known until that one is removed or the kind had none.
    struct FirstAlive {
        bool known = false;
        Instance* inst = nullptr;
    };
    mutable std::vector<FirstAlive> firsts_;
    Instance* find_first(KindId kind) const;
    TouchPhase touches_;
    int next_id_ = 100000;
    bool dirty_ = false;  // something was removed this frame

    std::deque<AsyncReply> replies_;
    View view_;
    int port_w_ = 0, port_h_ = 0;
    Display display_;

    std::function<void(const std::string&)> trace_;
    std::vector<Instance*> created_;  // this frame's creations, for the trace
    Json trace_json_;
};

}  // namespace engine
