#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/box.h"

namespace engine {

class Game;
class Json;
struct Sprite;
struct AsyncReply;

using KindId = int;
KindId register_kind(const char* name);
const char* kind_name_of(KindId kind);
// Every object kind names itself with `static constexpr const char* kind_name`.
template <class T>
KindId kind_of() {
    static const KindId id = register_kind(T::kind_name);
    return id;
}

inline constexpr int kTimers = 12;

// One live object of a kind. A kind is a subclass that overrides the handlers it has; the
// engine calls them in the frame order documented in game.cpp.
class Instance {
public:
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    int id() const { return id_; }
    KindId kind() const { return kind_; }
    const char* kind_name() const { return kind_name_of(kind_); }
    bool alive() const { return alive_; }
    Game& game() const { return *game_; }

    // Position and look; a new instance starts with these values.
    double x = 0, y = 0;
    const Sprite* sprite = nullptr;
    double frame = 0;        // may run past the last frame; it counts on from the first
    double frame_speed = 1;  // frames advanced per frame
    double angle = 0;        // degrees, counterclockwise
    double scale_x = 1, scale_y = 1;
    double alpha = 1;
    double depth = 0;  // smaller is nearer; larger depths draw first
    bool visible = true;
    bool persistent = false;  // survives room changes
    // Built-in motion: speed pixels per frame in direction degrees (0 is right, 90 is up).
    double speed = 0, direction = 0;

    // Frame timers: armed with n, the timer fires n frames later and then reads -1 (idle).
    int timer(int n) const;
    void arm(int n, int frames);
    bool timer_idle(int n) const { return timer(n) < 0; }

    // The collision box of the current sprite frame, scaled and turned; empty without a sprite.
    Box box() const {
        if (!sprite) return {x, y, x, y};
        const Extent& e = extent_;
        if (e.sprite != sprite || e.frame != frame || e.scale_x != scale_x || e.scale_y != scale_y || e.angle != angle)
            refresh_extent();
        return {x + e.box.left, y + e.box.top, x + e.box.right, y + e.box.bottom};
    }
    Box box_at(double at_x, double at_y) const;
    // Would this instance, placed at (x, y), touch any live instance of the kind?
    bool would_touch(KindId kind, double at_x, double at_y) const;
    template <class T>
    bool would_touch(double at_x, double at_y) const {
        return would_touch(kind_of<T>(), at_x, at_y);
    }
    // The shortest distance between the two boxes, 0 when they overlap.
    double distance_to(const Instance& other) const;

    void destroy();
    // Draws the sprite with the instance's frame, position, scale, angle and alpha.
    void draw_self();

    // Handlers. The defaults do nothing, except draw, which draws the sprite.
    virtual void on_create() {}
    virtual void on_game_start() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_update() {}
    virtual void on_timer(int /*n*/) {}
    virtual void on_touch(Instance& /*other*/) {}
    virtual void on_leave_room() {}
    virtual void on_animation_end() {}
    // The draw phase's step: what the instance does at its place in the drawing order, in every
    // frame, shown or not, and whether or not it is visible (a screen's taps on what it shows, its
    // purchases, prizes and counters). The draws before it in the frame have run, so it sees what
    // their steps changed, and its own draw follows it at once.
    virtual void on_draw_step() {}
    // Only draws: it reads the state and calls the canvas. It runs only in a frame that is shown,
    // for a visible instance, right after its draw step.
    virtual void on_draw() { draw_self(); }
    virtual void on_reply(const AsyncReply& /*reply*/) {}

    // The kinds this kind has a touch handler for, in the order they are handled. The same for
    // every instance of a kind: the engine asks the first one and keeps the answer.
    virtual std::span<const KindId> touch_kinds() const { return {}; }
    // The kind's own fields under their own names, for dumps and traces.
    virtual void write_fields(Json& /*out*/) const {}

    // Instances come from a pool, so creating and removing them in play does not touch the heap
    // once the pool has grown to the busiest moment.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

protected:
    Instance() = default;

private:
    friend class Game;
    friend class TouchPhase;
    int id_ = 0;
    KindId kind_ = -1;
    bool alive_ = true;
    Game* game_ = nullptr;
    std::array<std::int64_t, kTimers> due_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::int64_t next_due_ = -1;  // the soonest of due_, so idle instances cost nothing
    // The box around the origin and what it was worked out from: it changes only with the look,
    // while most instances move every frame and are asked for their box several times a frame.
    struct Extent {
        const Sprite* sprite = nullptr;
        double frame = 0, scale_x = 1, scale_y = 1, angle = 0;
        Box box;
    };
    mutable Extent extent_;
    void refresh_extent() const;
    void update_next_due();
};

}  // namespace engine
