#include "engine/game.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/services.h"

// One frame, in this order:
//   1. replies to asynchronous requests that arrived since the last frame (the game's hooks,
//      then on_reply, every instance in creation order);
//   2. the input snapshot;
//   3. frame timers: every armed timer that is due fires (on_timer) and reads -1 before its
//      handler runs, so the handler may re-arm it;
//   4. per-frame updates (on_update);
//   5. built-in motion by speed and direction;
//   6. touches: for every instance A in creation order, for every kind A has a touch handler
//      for (in the order A lists them), for every instance B of that kind in creation order
//      whose box overlaps A's: A.on_touch(B). Kinds with many instances are found through a
//      sweep of their boxes sorted by left edge, taken when the phase first needs them;
//      the handlers still run in creation order;
//   7. leave-the-room, for every instance with a sprite whose box lies wholly outside the room;
//   8. animation: the frame advances by the animation speed; passing the last frame (or going
//      below the first) wraps around and calls on_animation_end;
//   9. draw, by depth, larger depth first, creation order breaking ties: each instance in turn
//      runs its draw step (on_draw_step), in every frame, and then, in a frame that is shown and
//      while it is visible, its draw (on_draw). A draw step may change the game, and the steps
//      and draws after it see that; a draw only draws, so a frame nobody sees (the canvas has no
//      renderer, or is switched off) runs the draw steps alone;
//  10. sound fades advance by one frame;
//  11. a pending room change takes effect: every instance's on_room_end, the removal of all
//      that are not persistent, the new room's layout, then every instance's on_room_start.
// A held frame (hold_until_touch) runs phases 1, 2 and 9 to 11 only; a touch coming down in
// phase 2 ends the hold and the frame runs whole.
// Each phase visits the instances that were alive when it began; an instance created during a
// phase joins from the next phase on, and a removed instance leaves every later phase at once.

namespace engine {

namespace {
constexpr std::size_t kKindsAhead = 64, kPerKindAhead = 256;
}  // namespace

Game::Game(const Atlas& atlas, std::uint64_t seed)
    : atlas_(atlas),
      random_(seed),
      audio_(log_, frame_),
      ads_(log_, frame_),
      dialogs_(log_, frame_),
      world_table_(log_, frame_),
      journal_(next_frame_) {
    input_.keep_journal(&journal_);
    // Room for the busiest run, made up front so that play itself never has to grow it.
    all_.reserve(4096);
    draw_order_.reserve(4096);
    undrawn_.reserve(4096);
    by_kind_.resize(kKindsAhead);
    for (auto& list : by_kind_) list.reserve(kPerKindAhead);
    firsts_.resize(kKindsAhead);
}

Game::~Game() {
    for (Instance* i : all_) delete i;
}

void Game::add_room(RoomDef room) { rooms_.push_back(std::move(room)); }

int Game::room_index(std::string_view name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<int>(i);
    return -1;
}

const RoomDef* Game::room_after(std::string_view name) const {
    const int i = room_index(name);
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= rooms_.size()) return nullptr;
    return &rooms_[static_cast<std::size_t>(i) + 1];
}

void Game::goto_room(std::string_view name) {
    const int i = room_index(name);
    // A change to a room that is not there is the game's mistake, never the player's: a debug
    // build stops on it, a release build says so and stays in the room it is in.
    assert(i >= 0 && "a room change names no room");
    if (i < 0) {
        std::fprintf(stderr, "goto_room: there is no room called %.*s; the room stays\n", static_cast<int>(name.size()),
                     name.data());
        return;
    }
    pending_room_ = i;
}

void Game::restart_room() { pending_room_ = room_; }

void Game::start(std::string_view first_room) {
    const int i = room_index(first_room);
    room_ = i < 0 ? 0 : i;
    if (rooms_.empty()) return;
    if (const auto& layout = rooms_[static_cast<std::size_t>(room_)].layout) layout(*this);
    const std::size_t n = all_.size();
    for (std::size_t k = 0; k < n; ++k)
        if (all_[k]->alive_) all_[k]->on_game_start();
    const std::size_t m = all_.size();
    for (std::size_t k = 0; k < m; ++k)
        if (all_[k]->alive_) all_[k]->on_room_start();
    sweep();
}

void Game::end_game() {
    if (ended_) return;
    ended_ = true;
    if (log_.active()) {
        log_.begin(frame_, "end");
        log_.commit();
    }
}

void Game::open_url(std::string_view url) {
    if (log_.active()) {
        log_.begin(frame_, "url").field("url", url);
        log_.commit();
    }
    if (browser_) browser_->open(url);
}

void Game::post_reply(AsyncReply reply) {
    journal_.reply(reply);
    replies_.push_back(std::move(reply));
}

void Game::start_journal() {
    journal_.start(display_.width, display_.height, input_.down(), input_.display_x(), input_.display_y());
}

// What the player answered, and what the advertising extension said, is part of the session's
// record: a test or a replay can tell what each request got.
void Game::log_reply(const AsyncReply& r) {
    if (!log_.active()) return;
    Json& j = log_.begin(frame_, "reply");
    switch (r.kind) {
        case AsyncReply::Kind::text:
            j.field("kind", "text").field("id", r.id).field("ok", r.ok).field("text", r.text);
            break;
        case AsyncReply::Kind::question: j.field("kind", "question").field("id", r.id).field("ok", r.ok); break;
        case AsyncReply::Kind::ad_notice:
            j.field("kind", "ad")
                .field("type", r.type)
                .field("loaded", r.loaded)
                .field("width", r.width)
                .field("height", r.height);
            break;
        case AsyncReply::Kind::world:
            j.field("kind", "world").field("id", r.id).field("status", r.status).field("body", r.text);
            break;
    }
    log_.commit();
}

void Game::set_view(double x, double y, double w, double h) {
    view_ = {x, y, w, h};
    canvas_.set_view(x, y, w, h);
}

void Game::set_port(int w, int h) {
    port_w_ = w;
    port_h_ = h;
    canvas_.set_port(w, h);
}

PortFit Game::port_fit() const { return fit_port(port_w_, port_h_, display_.width, display_.height); }

void Game::adopt(Instance* inst, KindId kind, double x, double y) {
    inst->id_ = next_id_++;
    inst->kind_ = kind;
    inst->game_ = this;
    inst->x = x;
    inst->y = y;
    all_.push_back(inst);
    undrawn_.push_back(inst);
    const auto k = static_cast<std::size_t>(kind);
    if (by_kind_.size() <= k) {
        by_kind_.resize(k + 1);
        firsts_.resize(k + 1);
    }
    by_kind_[k].push_back(inst);
    // A kind that had no live instance has this one first now.
    if (firsts_[k].known && !firsts_[k].inst) firsts_[k].inst = inst;
    touches_.learn(*inst);
    if (trace_) created_.push_back(inst);
}

void Game::destroy(Instance* inst) {
    if (!inst || !inst->alive_) return;
    inst->alive_ = false;
    dirty_ = true;
    if (FirstAlive& f = firsts_[static_cast<std::size_t>(inst->kind_)]; f.inst == inst) f.known = false;
    if (trace_) {
        auto it = std::find(created_.begin(), created_.end(), inst);
        if (it != created_.end()) {
            // Created and removed within one frame: the trace still shows it was there.
            trace_created();
        }
        trace_json_.clear();
        trace_json_.begin_object()
            .field("frame", static_cast<double>(frame_))
            .field("event", "destroy")
            .field("id", inst->id_)
            .field("kind", inst->kind_name())
            .end_object();
        trace_(trace_json_.str());
    }
}

Instance* Game::find_first(KindId kind) const {
    const auto& list = of_kind(kind);
    const auto it = std::find_if(list.begin(), list.end(), [](const Instance* i) { return i->alive_; });
    Instance* first = it == list.end() ? nullptr : *it;
    if (static_cast<std::size_t>(kind) < firsts_.size()) firsts_[static_cast<std::size_t>(kind)] = {true, first};
    return first;
}

void Game::step() {
    if (frames_run_ > 0) ++frame_;
    // The display this frame starts on; from here on what comes in goes to the next frame.
    journal_.display(display_.width, display_.height);
    next_frame_ = frames_run_ + 1;
    // 1. replies
    while (!replies_.empty()) {
        const AsyncReply reply = std::move(replies_.front());
        replies_.pop_front();
        log_reply(reply);
        if (reply.kind == AsyncReply::Kind::world)
            world_table_.answered(reply.id);
        else if (reply.kind != AsyncReply::Kind::ad_notice)
            dialogs_.answered(reply.id);
        if (hooks_) hooks_->hear(reply);
        const std::size_t n = all_.size();
        for (std::size_t k = 0; k < n; ++k)
            if (all_[k]->alive_) all_[k]->on_reply(reply);
    }
    // 2. input
    input_.snapshot(view_.x, view_.y, view_.w, view_.h, port_fit());
    if (held_ && input_.pressed()) {
        held_ = false;
        input_.withhold_touch();
    }
    if (held_)
        postpone_timers();
    else
        run_instances();
    // 9. draw
    draw_all();
    // 10. fades
    audio_.tick(1000.0 / kFramesPerSecond);
    // 11. room change
    if (pending_room_ >= 0 && !ended_) {
        const int next = pending_room_;
        pending_room_ = -1;
        held_ = false;
        leave_room();
        enter_room(next);
    }
    if (trace_) trace_created();
    sweep();
    ++frames_run_;
}

// Phases 3 to 8 of a frame that is not held.
void Game::run_instances() {
    // 3. timers
    std::size_t n = all_.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = all_[k];
        if (i->next_due_ < 0 || i->next_due_ > frame_) continue;
        for (int t = 0; t < kTimers && i->alive_; ++t) {
            auto& due = i->due_[static_cast<std::size_t>(t)];
            if (due >= 0 && due <= frame_) {
                due = -1;
                i->update_next_due();
                i->on_timer(t);
            }
        }
    }
    // 4. update
    n = all_.size();
    for (std::size_t k = 0; k < n; ++k)
        if (all_[k]->alive_) all_[k]->on_update();
    // 5. motion
    n = all_.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = all_[k];
        if (i->alive_ && i->speed != 0) {
            const double rad = i->direction * std::numbers::pi / 180.0;
            i->x += i->speed * std::cos(rad);
            i->y -= i->speed * std::sin(rad);
        }
    }
    // 6. touches
    touches_.run(*this);
    // 7. leave the room
    n = all_.size();
    const RoomDef& r = room();
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = all_[k];
        // Only instances with a box can leave: a controller without a sprite never does.
        if (!i->alive_ || !i->sprite) continue;
        const Box b = i->box();
        if (b.right <= 0 || b.left >= r.width || b.bottom <= 0 || b.top >= r.height) i->on_leave_room();
    }
    // 8. animation
    n = all_.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance* i = all_[k];
        if (i->alive_ && i->sprite && i->frame_speed != 0) advance_animation(*i);
    }
}

void Game::postpone_timers() {
    for (Instance* i : all_) {
        if (i->next_due_ < 0) continue;
        ++i->next_due_;
        for (auto& due : i->due_)
            if (due >= 0) ++due;
    }
}

// For an instance with a sprite and a non-zero animation speed.
void Game::advance_animation(Instance& i) {
    const double count = i.sprite->frame_count();
    i.frame += i.frame_speed;
    if (i.frame >= count) {
        i.frame = std::fmod(i.frame, count);
        i.on_animation_end();
    } else if (i.frame < 0) {
        i.frame = std::fmod(i.frame, count) + count;
        if (i.frame >= count) i.frame = 0;
        i.on_animation_end();
    }
}

void Game::draw_all() {
    // Last frame's order, less the removed, plus those created since in creation order: nearly
    // sorted already, so an insertion sort puts it right in about one pass, made while the
    // removed are dropped. Ids grow with creation and break ties.
    auto before = [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
    };
    std::size_t kept = 0;
    auto insert = [&](Instance* v) {
        std::size_t j = kept++;
        for (; j > 0 && before(v, draw_order_[j - 1]); --j) draw_order_[j] = draw_order_[j - 1];
        draw_order_[j] = v;
    };
    const std::size_t old = draw_order_.size();
    for (std::size_t k = 0; k < old; ++k)
        if (Instance* v = draw_order_[k]; v->alive_) insert(v);
    draw_order_.resize(kept);
    for (Instance* v : undrawn_) {
        if (!v->alive_) continue;
        draw_order_.push_back(v);  // its slot is the next to be kept
        insert(v);
    }
    // Those created by draw steps join the order in the next frame.
    undrawn_.clear();
    const bool shown = canvas_.active();
    canvas_.begin_frame();
    for (Instance* i : draw_order_) {
        if (!i->alive_) continue;
        i->on_draw_step();
        if (shown && i->alive_ && i->visible) i->on_draw();
    }
    canvas_.end_frame();
}

void Game::leave_room() {
    std::size_t n = all_.size();
    for (std::size_t k = 0; k < n; ++k)
        if (all_[k]->alive_) all_[k]->on_room_end();
    for (Instance* i : all_)
        if (!i->persistent) destroy(i);
}

void Game::enter_room(int index) {
    room_ = index;
    if (log_.active()) {
        log_.begin(frame_, "room").field("name", room().name);
        log_.commit();
    }
    sweep();
    if (room().layout) room().layout(*this);
    const std::size_t n = all_.size();
    for (std::size_t k = 0; k < n; ++k)
        if (all_[k]->alive_) all_[k]->on_room_start();
}

void Game::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    auto gone = [](const Instance* i) { return !i->alive_; };
    for (auto& list : by_kind_) list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    created_.erase(std::remove_if(created_.begin(), created_.end(), gone), created_.end());
    std::size_t drawn = 0;
    for (Instance* i : draw_order_)
        if (i->alive_) draw_order_[drawn++] = i;
    draw_order_.resize(drawn);
    undrawn_.erase(std::remove_if(undrawn_.begin(), undrawn_.end(), gone), undrawn_.end());
    // Compacted in place, keeping creation order (stable_partition would ask for a buffer).
    std::size_t kept = 0;
    for (Instance* i : all_) {
        if (i->alive_)
            all_[kept++] = i;
        else
            delete i;
    }
    all_.resize(kept);
}

void Game::set_trace(std::function<void(const std::string&)> sink) {
    trace_ = sink;
    log_.set_listener(std::move(sink));
}

void Game::trace_created() {
    for (Instance* i : created_) {
        trace_json_.clear();
        trace_json_.begin_object()
            .field("frame", static_cast<double>(frame_))
            .field("event", "create")
            .field("id", i->id_)
            .field("kind", i->kind_name())
            .field("x", i->x)
            .field("y", i->y)
            .key("fields")
            .begin_object();
        i->write_fields(trace_json_);
        trace_json_.end_object().end_object();
        trace_(trace_json_.str());
    }
    created_.clear();
}

}  // namespace engine
