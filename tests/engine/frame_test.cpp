/*
 * Drives a small engine::Game one step at a time and checks which instance callbacks run, in which
 * frame and in what order. Instances of the kinds below append a line to a journal from their
 * callbacks, and a test compares that journal, or lines picked out of it, with the sequence it
 * expects. Each test builds its own Game over the fixture's atlas, adds and starts a room, creates
 * instances, and usually clears the journal just before the step it examines, because creation
 * writes lines too. Drawing needs a renderer attached to the canvas, so tests without one see draw
 * steps but no draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/game.h"
#include "engine/services.h"
#include "recording_renderer.h"

// Small kinds that write what happens to them into one shared journal.
namespace {
// Shared by every test in this file, so a check on the whole journal must clear it first or it
// also sees the lines of setup.
std::vector<std::string> journal;

// The count before the sizes must equal the number of frame lines that follow. The last pair of a
// sprite line is its origin, so 8 8 in a 16 by 16 sprite puts the box 8 px to each side of the
// instance's position. Only pic names an image, which is why the test of the default draw uses it.
const char* kManifest =
    "sprite box16 -1 - 1 16 16 8 8\nframe 0 0 16 16 0 0 16 16\n"
    "sprite anim3 -1 - 3 16 16 8 8\nframe 0 0 16 16 0 0 16 16\nframe 0 0 16 16 0 0 16 16\n"
    "frame 0 0 16 16 0 0 16 16\n"
    "sprite pic -1 pic.png 1 16 16 8 8\nframe 0 0 16 16 0 0 16 16\n";

struct probe : engine::Instance {
    static constexpr const char* kind_name = "probe";
    std::string tag = "unset";
    // Stays -1 until on_create runs, then becomes 1 if the tag still had its default and 0 if the
    // creator had already set it.
    double seen_in_create = -1;
    void on_create() override {
        seen_in_create = tag == "unset" ? 1 : 0;
        journal.push_back("create");
    }
    void on_update() override { journal.push_back("update " + tag); }
    // Reads the timer from inside its own handler, so the journal line shows whether the engine
    // had already put it back to idle (-1) when the call was made.
    void on_timer(int n) override {
        journal.push_back("timer" + std::to_string(n) + " " + tag + " reads " + std::to_string(timer(n)));
    }
    void on_draw_step() override { journal.push_back("step " + tag); }
    void on_draw() override { journal.push_back("draw " + tag); }
    void on_room_start() override { journal.push_back("room start " + tag); }
    void on_room_end() override { journal.push_back("room end " + tag); }
    void on_animation_end() override { journal.push_back("animation end " + tag); }
    void on_leave_room() override { journal.push_back("leave " + tag); }
};

struct toucher : engine::Instance {
    static constexpr const char* kind_name = "toucher";
    std::string tag;
    // The array is static because the returned span only points at it and has to stay valid after
    // the call.
    std::span<const engine::KindId> touch_kinds() const override {
        static const engine::KindId kinds[] = {engine::kind_of<probe>()};
        return kinds;
    }
    // The cast relies on touch_kinds naming probe alone; adding an unrelated kind there would make
    // it invalid. The line is written before destroy so that the partner's tag is read while it is
    // still in play.
    void on_touch(engine::Instance& other) override {
        journal.push_back(tag + " touches " + static_cast<probe&>(other).tag);
        if (tag == "killer") other.destroy();
    }
    // Replaces the default draw, which would show the sprite that these instances carry only for
    // its box.
    void on_draw() override {}
};

struct spawner : probe {
    static constexpr const char* kind_name = "spawner";
    // Makes one probe and removes another in the middle of the update phase. The child's create
    // line is written inside create, before its tag is set, so the tag shows up only in later
    // phases.
    void on_update() override {
        probe::on_update();
        probe* child = game().create<probe>(0, 0);
        child->tag = "child";
        if (victim) victim->destroy();
        // The spawner updates again in any later frame, and must not destroy the same instance
        // twice.
        victim = nullptr;
    }
    probe* victim = nullptr;
};

struct leaver : probe {
    static constexpr const char* kind_name = "leaver";
    // Doesn't call probe's update, so the journal holds "after goto" where "update leaver" would
    // stand. That line proves that goto_room returns to its caller instead of switching rooms on
    // the spot.
    void on_update() override {
        game().goto_room("second");
        journal.push_back("after goto");
    }
};

// Steps under its name, and in its first step it makes a probe to draw behind everything.
struct painter : probe {
    static constexpr const char* kind_name = "painter";
    void on_draw_step() override {
        journal.push_back("step " + tag);
        // Limits the creation to one, since a draw step runs in every frame.
        if (made) return;
        made = true;
        probe* late = game().create<probe>(0, 0);
        late->tag = "late";
        late->depth = 20;
    }
    bool made = false;
};

// Keeps the default draw, which shows its sprite.
struct plain : engine::Instance {
    static constexpr const char* kind_name = "plain";
};

// GoogleTest builds a new fixture for each test, so the atlas is loaded afresh and the journal
// starts empty. The atlas is a member and so outlives the Game that a test body declares and that
// refers to its sprites.
struct FrameTest : ::testing::Test {
    FrameTest() {
        std::string error;
        EXPECT_TRUE(atlas.load_manifest(kManifest, error)) << error;
        journal.clear();
    }
    engine::Atlas atlas;
};

// The touches the journal shows for one frame.
std::vector<std::string> touches_in_a_frame(engine::Game& g) {
    journal.clear();
    g.step();
    std::vector<std::string> touches;
    // Looks for the word anywhere in the line, because a touch line begins with the toucher's tag.
    for (const auto& j : journal)
        if (j.find("touches") != std::string::npos) touches.push_back(j);
    return touches;
}

// The tag is set after create returns, so on_create still sees "unset". The default place of 100,
// 100 lies inside the larger rooms, and tests about position pass their own.
probe* make(engine::Game& g, const std::string& tag, double x = 100, double y = 100) {
    probe* p = g.create<probe>(x, y);
    p->tag = tag;
    return p;
}
}  // namespace

TEST_F(FrameTest, NewInstanceHasDefaultsAndItsCreateRunsBeforeTheCreatorSetsFields) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    probe* p = make(g, "a");
    // The value 1 means on_create ran and found the tag unset; 0 would mean the field came first,
    // and -1 that it never ran.
    EXPECT_EQ(p->seen_in_create, 1);
    EXPECT_EQ(p->frame, 0);
    EXPECT_EQ(p->frame_speed, 1);
    EXPECT_EQ(p->angle, 0);
    EXPECT_EQ(p->scale_x, 1);
    EXPECT_EQ(p->alpha, 1);
    for (int t = 0; t < engine::kTimers; ++t) EXPECT_EQ(p->timer(t), -1);
}

TEST_F(FrameTest, TimerFiresNFramesLaterReadsIdleInItsHandlerAndCanBeReArmed) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    probe* p = make(g, "a");
    // The first step after start is frame 0, so a delay of 2 is due in the third step.
    p->arm(3, 2);  // armed in frame 0: fires in frame 2
    std::vector<std::int64_t> fired;
    for (int f = 0; f < 6; ++f) {
        journal.clear();
        g.step();
        for (const auto& j : journal)
            if (j.rfind("timer3", 0) == 0) {
                fired.push_back(g.frame());
                EXPECT_EQ(j, "timer3 a reads -1");
            }
        // Here frame 2 has already been stepped, so a delay of 3 counts frames 3, 4 and 5 and
        // fires in the last of the six steps.
        if (g.frame() == 2) p->arm(3, 3);  // re-armed after it fired: frame 5
    }
    EXPECT_EQ(fired, (std::vector<std::int64_t>{2, 5}));
    EXPECT_EQ(p->timer(3), -1);
}

TEST_F(FrameTest, PhasesRunInOrderAndDrawGoesByDepthThenCreation) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    probe* near = make(g, "near");
    near->depth = -5;
    make(g, "far1")->depth = 10;
    make(g, "far2")->depth = 10;
    near->arm(0, 2);  // armed in frame 0, fires in frame 2
    RecordingRenderer screen;
    g.canvas().attach(&screen);
    g.step();
    // These two steps use up frames 0 and 1, leaving the timer to fire in the one step that is
    // recorded.
    g.step();
    journal.clear();
    g.step();
    // Timers come before updates, and updates go by creation, so near is first. Drawing goes from
    // the greatest depth to the least: the two at 10 keep their creation order and near at -5
    // comes last. Each instance's step is directly followed by its own draw, not by everybody's
    // steps.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"timer0 near reads -1", "update near", "update far1", "update far2",
                                        "step far1", "draw far1", "step far2", "draw far2", "step near", "draw near"}));
    // The screen is declared after the game and so is destroyed before it; detaching keeps the
    // canvas from holding a dead renderer.
    g.canvas().attach(nullptr);
}

// A frame nobody sees runs the draw steps alone; an invisible instance steps and never draws.
TEST_F(FrameTest, DrawStepsRunInEveryFrameAndDrawsOnlyInShownOnesForTheVisible) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    make(g, "seen");
    make(g, "hidden")->visible = false;
    RecordingRenderer screen;
    struct Case {
        bool attached, enabled;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {false, true, {"update seen", "update hidden", "step seen", "step hidden"}},
        {true, false, {"update seen", "update hidden", "step seen", "step hidden"}},
        {true, true, {"update seen", "update hidden", "step seen", "draw seen", "step hidden"}},
    };
    // One game serves all three cases, which works because these instances do the same in every
    // frame and only the canvas changes.
    for (const Case& c : cases) {
        g.canvas().attach(c.attached ? &screen : nullptr);
        g.canvas().set_enabled(c.enabled);
        journal.clear();
        g.step();
        EXPECT_EQ(journal, c.want) << "renderer " << c.attached << ", enabled " << c.enabled;
    }
    g.canvas().attach(nullptr);
}

TEST_F(FrameTest, CreatedDuringAPhaseJoinsTheLaterPhasesAndRemovedLeavesThemAtOnce) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    auto* s = g.create<spawner>(0, 0);
    s->tag = "spawner";
    // The victim is created after the spawner, so its update is still to come when the spawner
    // removes it. The expected journal therefore has no line from it at all, and the child, made
    // during updates, first appears in the draw steps.
    s->victim = make(g, "victim");
    journal.clear();
    g.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"update spawner", "create", "step spawner", "step child"}));
}

TEST_F(FrameTest, RoomChangeWaitsForTheFrameEndAndPersistentInstancesStay) {
    engine::Game g(atlas);
    g.add_room({"first", 1000, 1000, nullptr});
    g.add_room({"second", 1000, 1000, [](engine::Game& gg) { make(gg, "placed"); }});
    g.start("first");
    auto* l = g.create<leaver>(0, 0);
    l->tag = "leaver";
    probe* keeper = make(g, "keeper");
    keeper->persistent = true;
    journal.clear();
    g.step();
    EXPECT_EQ(g.room().name, "second");
    // The rest of the old room's frame still runs after goto_room, draw steps included. Then both
    // instances get room end, the new room's setup creates "placed", and room start goes to the
    // kept instance before the new one.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"after goto", "update keeper", "step leaver", "step keeper", "room end leaver",
                                        "room end keeper", "create", "room start keeper", "room start placed"}));
    // The two are the keeper and the one placed by the second room; the leaver isn't persistent
    // and went with the first.
    EXPECT_EQ(g.count<probe>(), 2);
    EXPECT_EQ(g.count<leaver>(), 0);
}

TEST_F(FrameTest, ARoomChangeToNoRoomStopsADebugBuildAndIsIgnoredOtherwise) {
    engine::Game g(atlas);
    g.add_room({"first", 1000, 1000, nullptr});
    g.start("first");
    // In a debug build GoogleTest runs the statement in a child process, so this game is
    // untouched. In other builds it runs right here, and the step after it shows that the request
    // changed nothing.
    EXPECT_DEBUG_DEATH(g.goto_room("secnod"), "names no room");
    g.step();
    EXPECT_EQ(g.room().name, "first");
}

TEST_F(FrameTest, AnimationEndWhenTheLastFramePassesAndFramesBeyondCountOnFromTheFirst) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    probe* p = make(g, "a");
    p->sprite = atlas.sprite("anim3");
    // Three sprite frames at half a frame per step take six steps, so twelve steps complete two
    // passes.
    p->frame_speed = 0.5;
    int ends = 0;
    for (int f = 0; f < 12; ++f) {
        journal.clear();
        g.step();
        for (const auto& j : journal) ends += j == "animation end a";
    }
    EXPECT_EQ(ends, 2);  // six frames a pass
    // 7.5 less two passes of 3 is 1.5, which lies in frame 1; -1 counts back from the start to the
    // last frame, 2.
    EXPECT_EQ(atlas.sprite("anim3")->wrap(7.5), 1);
    EXPECT_EQ(atlas.sprite("anim3")->wrap(-1), 2);
}

TEST_F(FrameTest, LeaveRoomFiresEveryFrameTheBoxIsWhollyOutside) {
    engine::Game g(atlas);
    g.add_room({"r", 100, 100, nullptr});
    g.start("r");
    probe* p = make(g, "a", 50, 50);
    p->sprite = atlas.sprite("box16");
    int leaves = 0;
    // At y 107.9 the top of the box is at 99.9, still inside the room of height 100. At 108 it is
    // exactly 100, and merely sharing the edge already counts as outside.
    for (double y : {50.0, 105.0, 107.9, 108.0}) {  // the box reaches 8 px above its origin
        p->y = y;
        journal.clear();
        g.step();
        for (const auto& j : journal) leaves += j == "leave a";
    }
    EXPECT_EQ(leaves, 1);
}

TEST_F(FrameTest, TouchesGoInCreationOrderAndARemovedPartnerIsTouchedNoMore) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    auto* first = g.create<toucher>(100, 100);
    first->tag = "killer";
    first->sprite = atlas.sprite("box16");
    auto* second = g.create<toucher>(100, 100);
    second->tag = "watcher";
    second->sprite = atlas.sprite("box16");
    for (const char* tag : {"p1", "p2"}) make(g, tag)->sprite = atlas.sprite("box16");
    make(g, "far", 500, 500)->sprite = atlas.sprite("box16");
    const std::vector<std::string> touches = touches_in_a_frame(g);
    // The killer was created first and takes both partners in their creation order. Each is
    // destroyed in its touch, so the watcher, standing in the same place, finds neither.
    EXPECT_EQ(touches, (std::vector<std::string>{"killer touches p1", "killer touches p2"}));
}

TEST_F(FrameTest, ManyPartnersAreFoundByTheSweepInCreationOrder) {
    engine::Game g(atlas);
    g.add_room({"r", 100000, 1000, nullptr});
    g.start("r");
    auto* t = g.create<toucher>(1000, 100);
    t->tag = "watcher";
    t->sprite = atlas.sprite("anim3");
    t->scale_x = 10;  // 160 px wide, from x 920 to 1080
    // Two hundred partners in a shuffled order along x; those within reach must all be touched.
    std::vector<std::string> want;
    for (int i = 0; i < 200; ++i) {
        // 37 and 200 share no factor, so every slot from x 100 to 2090 is used exactly once, but
        // out of order. For example p0 stands at 100, p1 at 470 and p2 at 840; the first within
        // reach is p8 at 1060.
        const double x = 100 + ((i * 37) % 200) * 10;
        probe* p = make(g, "p" + std::to_string(i), x, 100);
        p->sprite = atlas.sprite("box16");
        // Strict comparisons, since boxes that only share an edge don't touch. Partners from x 920
        // to 1080 qualify, 17 in all, and they are listed in creation order, not by x.
        if (x + 8 > 920 && x - 8 < 1080) want.push_back("watcher touches p" + std::to_string(i));
    }
    const std::vector<std::string> touches = touches_in_a_frame(g);
    EXPECT_EQ(touches, want);
    // Guards the test itself: with a changed layout that leaves few partners in reach, the
    // comparison above would prove little.
    EXPECT_GT(want.size(), 10u);
}

TEST_F(FrameTest, DrawOrderFollowsDepthAndTakesInThoseMadeByADrawStepInTheNextFrame) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    probe* near = make(g, "near");
    near->depth = -5;
    make(g, "far")->depth = 10;
    g.create<painter>(0, 0)->tag = "painter";
    // Each call advances the game by one frame, so the three checks below look at three successive
    // frames and depend on their order.
    auto steps = [&] {
        journal.clear();
        g.step();
        std::vector<std::string> d;
        for (const auto& j : journal)
            if (j.rfind("step", 0) == 0) d.push_back(j);
        return d;
    };
    EXPECT_EQ(steps(), (std::vector<std::string>{"step far", "step painter", "step near"}));
    near->depth = 30;  // now the farthest
    // Late was made during the previous frame's draw steps and takes part only now. Depths 30, 20
    // and 10 come first, then the painter.
    EXPECT_EQ(steps(), (std::vector<std::string>{"step near", "step late", "step far", "step painter"}));
    near->destroy();
    EXPECT_EQ(steps(), (std::vector<std::string>{"step late", "step far", "step painter"}));
}

TEST_F(FrameTest, TheDefaultDrawShowsTheSpriteWheneverThereIsAScreen) {
    engine::Game g(atlas);
    g.add_room({"r", 1000, 1000, nullptr});
    g.start("r");
    g.create<plain>(100, 100)->sprite = atlas.sprite("pic");
    plain* hidden = g.create<plain>(200, 100);
    hidden->sprite = atlas.sprite("pic");
    hidden->visible = false;
    RecordingRenderer screen;
    g.step();  // headless: nothing to show it on
    g.canvas().attach(&screen);
    g.step();
    EXPECT_EQ(screen.images.size(), 1u);
    g.canvas().set_enabled(false);
    g.step();
    EXPECT_EQ(screen.images.size(), 1u);
}
