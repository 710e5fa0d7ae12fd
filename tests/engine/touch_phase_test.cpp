#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/game.h"

// The touch phase keeps boxes it has looked at until a handler runs; these handlers change the
// world in the middle of the phase, and every later test must see the change.
namespace {
std::vector<std::string> touches;

const char* kManifest =
    "sprite box16 -1 - 1 16 16 8 8\nframe 0 0 16 16 0 0 16 16\n"
    "sprite two -1 - 2 16 16 0 0\nframe 0 0 16 16 0 0 16 16\nframe 0 0 32 16 0 0 32 16\n";

struct mark : engine::Instance {
    static constexpr const char* kind_name = "mark";
    std::string tag;
    void on_draw() override {}
};

struct hunter : engine::Instance {
    static constexpr const char* kind_name = "hunter";
    std::string tag;
    std::function<void(hunter&, mark&)> on_hit;
    std::span<const engine::KindId> touch_kinds() const override {
        static const engine::KindId kinds[] = {engine::kind_of<mark>()};
        return kinds;
    }
    void on_touch(engine::Instance& other) override {
        auto& m = static_cast<mark&>(other);
        touches.push_back(tag + ">" + m.tag);
        if (on_hit) on_hit(*this, m);
    }
    void on_draw() override {}
};

struct TouchPhaseTest : ::testing::Test {
    TouchPhaseTest() {
        std::string error;
        EXPECT_TRUE(atlas.load_manifest(kManifest, error)) << error;
        touches.clear();
        game.add_room({"r", 100000, 1000, nullptr});
        game.start("r");
    }
    engine::Atlas atlas;
    engine::Game game{atlas};
    std::vector<mark*> marks;

    hunter* hunter_at(const std::string& tag, double x, double y = 100) {
        auto* h = game.create<hunter>(x, y);
        h->tag = tag;
        h->sprite = atlas.sprite("box16");
        return h;
    }
    mark* mark_at(const std::string& tag, double x, double y = 100) {
        auto* m = game.create<mark>(x, y);
        m->tag = tag;
        m->sprite = atlas.sprite("box16");
        marks.push_back(m);
        return m;
    }
    // Enough marks far away to make the kind a swept one.
    void crowd_of_marks() {
        for (int i = 0; i < 60; ++i) mark_at("far" + std::to_string(i), 50000 + 40 * i);
    }
    std::vector<std::string> frame() {
        touches.clear();
        game.step();
        return touches;
    }
};
}  // namespace

// The same changes, made by the first touch of the first hunter, with few marks and with a swept
// crowd of them: what the rest of the first hunter's marks and the second hunter see. The sweep
// is taken when the phase first needs it, so a mark that only came within reach afterwards is
// met from the next frame on; one that went out of reach or away is never met again.
TEST_F(TouchPhaseTest, AHandlersChangesAreSeenByEveryLaterTest) {
    struct Case {
        const char* what;
        std::function<void(TouchPhaseTest&, hunter&)> change;
        std::vector<std::string> few, crowded;
    };
    const std::vector<std::string> all_four{"h1>m1", "h1>m2", "h2>m1", "h2>m2"};
    const Case cases[] = {
        {"nothing changes", [](TouchPhaseTest&, hunter&) {}, all_four, all_four},
        {"a later mark moves away",
         [](TouchPhaseTest& t, hunter&) { t.marks[1]->x = 5000; },
         {"h1>m1", "h2>m1"},
         {"h1>m1", "h2>m1"}},
        {"a far mark moves in",
         [](TouchPhaseTest& t, hunter&) { t.marks[2]->x = 100; },
         {"h1>m1", "h1>m2", "h1>m3", "h2>m1", "h2>m2", "h2>m3"},
         all_four},
        {"the hunter itself moves away",
         [](TouchPhaseTest&, hunter& h) { h.x = 5000; },
         {"h1>m1", "h2>m1", "h2>m2"},
         {"h1>m1", "h2>m1", "h2>m2"}},
        {"the later mark is removed",
         [](TouchPhaseTest& t, hunter&) { t.marks[1]->destroy(); },
         {"h1>m1", "h2>m1"},
         {"h1>m1", "h2>m1"}},
        {"a far mark grows across the hunters",
         [](TouchPhaseTest& t, hunter&) {
             mark& far = *t.marks[2];
             far.sprite = t.atlas.sprite("two");
             far.frame = 1;  // 32 px wide from its origin
             far.x = 70;     // reaching 102, past the hunters' left edge at 92
         },
         {"h1>m1", "h1>m2", "h1>m3", "h2>m1", "h2>m2", "h2>m3"},
         all_four},
        // Not in the list the first hunter is going through, but in the second hunter's.
        {"a new mark is made on the spot",
         [](TouchPhaseTest& t, hunter&) { t.mark_at("new", 100); },
         {"h1>m1", "h1>m2", "h2>m1", "h2>m2", "h2>new"},
         all_four},
    };
    for (const bool crowded : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (crowded ? ", crowded" : ", few"));
            marks.clear();
            for (engine::Instance* i : game.instances()) i->destroy();
            game.step();
            hunter* h1 = hunter_at("h1", 100);
            hunter_at("h2", 100);
            mark_at("m1", 104);
            mark_at("m2", 96);
            mark_at("m3", 3000);
            if (crowded) crowd_of_marks();
            bool done = false;
            h1->on_hit = [&](hunter& h, mark&) {
                if (done) return;
                done = true;
                c.change(*this, h);
            };
            EXPECT_EQ(frame(), crowded ? c.crowded : c.few);
        }
    }
}

TEST_F(TouchPhaseTest, AHunterRemovedByItsTouchTouchesNoMore) {
    for (const bool crowded : {false, true}) {
        SCOPED_TRACE(crowded ? "crowded" : "few");
        for (engine::Instance* i : game.instances()) i->destroy();
        game.step();
        hunter* h = hunter_at("h", 100);
        mark_at("m1", 100);
        mark_at("m2", 100);
        if (crowded) crowd_of_marks();
        h->on_hit = [](hunter& self, mark&) { self.destroy(); };
        EXPECT_EQ(frame(), std::vector<std::string>{"h>m1"});
    }
}

// Each change is made after the box was last asked for, so a box kept too long shows.
TEST_F(TouchPhaseTest, BoxesFollowEveryChangeOfTheLook) {
    mark* m = mark_at("m", 100, 100);
    EXPECT_DOUBLE_EQ(m->box().left, 92);
    struct Case {
        const char* what;
        std::function<void(mark&)> change;
        engine::Box want;  // left, top, right, bottom
    };
    const Case cases[] = {
        {"moved", [](mark& i) { i.x = 200; }, {192, 92, 208, 108}},
        {"scaled", [](mark& i) { i.scale_x = 2; }, {184, 92, 216, 108}},
        {"turned", [](mark& i) { i.angle = 90; }, {192, 84, 208, 116}},
        {"turned all the way round", [](mark& i) { i.angle = 360; }, {184, 92, 216, 108}},
        {"another sprite",
         [&](mark& i) {
             i.sprite = atlas.sprite("two");
             i.scale_x = 1;
         },
         {200, 100, 216, 116}},
        {"another frame", [](mark& i) { i.frame = 1; }, {200, 100, 232, 116}},
        {"mirrored", [](mark& i) { i.scale_x = -1; }, {168, 100, 200, 116}},
        {"a frame past the last", [](mark& i) { i.frame = 2; }, {184, 100, 200, 116}},
        {"no sprite", [](mark& i) { i.sprite = nullptr; }, {200, 100, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*m);
        const engine::Box b = m->box();
        EXPECT_NEAR(b.left, c.want.left, 1e-9);
        EXPECT_NEAR(b.top, c.want.top, 1e-9);
        EXPECT_NEAR(b.right, c.want.right, 1e-9);
        EXPECT_NEAR(b.bottom, c.want.bottom, 1e-9);
    }
}

TEST_F(TouchPhaseTest, FirstFollowsRemovalsAndCreations) {
    EXPECT_EQ(game.first<mark>(), nullptr);
    mark* a = mark_at("a", 0);
    EXPECT_EQ(game.first<mark>(), a);  // the kind had none a moment ago
    mark* b = mark_at("b", 0);
    EXPECT_EQ(game.first<mark>(), a);
    a->destroy();
    EXPECT_EQ(game.first<mark>(), b);  // at once, not at the frame's end
    b->destroy();
    EXPECT_EQ(game.first<mark>(), nullptr);
    game.step();
    mark* c = mark_at("c", 0);
    EXPECT_EQ(game.first<mark>(), c);
    EXPECT_EQ(game.count<mark>(), 1);
}
