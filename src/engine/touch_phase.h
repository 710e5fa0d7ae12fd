#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/box.h"
#include "engine/instance.h"

namespace engine {

class Game;

// The frame's touch phase, in the order documented in game.cpp. Between two handler calls the
// phase itself changes nothing in the world, so a box looked at once stays true until the next
// handler runs: the phase counts handler calls and keeps each partner kind's boxes while the
// count stands. In most frames few handlers run, so each kind's boxes are worked out about once.
class TouchPhase {
public:
    TouchPhase();
    // Learns the kinds an instance's kind touches, the first time an instance of it comes by.
    void learn(const Instance& inst);
    // Runs the phase over the instances alive when it begins.
    void run(Game& game);

private:
    struct Row {
        Box box;
        Instance* inst;
        std::size_t index;  // in the kind's list
    };
    struct KindState {
        bool known = false;
        std::span<const KindId> touches;
        // The kind's list length and, with few instances, its live ones with a box in creation
        // order, as they were when the handler count read listed_count.
        std::uint64_t listed_count = 0;
        std::size_t listed_size = 0;
        std::vector<Row> listed;
        // A kind with many instances: the sweep, its boxes sorted by left edge, taken when a phase
        // first needs it and kept for the whole phase; its candidates are checked again only
        // once a handler has run since it was taken.
        std::uint64_t swept_phase = 0, swept_count = 0;
        double widest = 0;
        std::vector<Row> swept;
    };
    std::vector<KindState> kinds_;
    std::vector<Instance*> candidates_;
    std::uint64_t phase_ = 0;
    std::uint64_t count_ = 0;  // handler calls, and phases begun

    void touch_few(Game& game, Instance& a, KindId kind);
    void touched_few(Game& game, Instance& a, KindId kind, Row r);
    void list(Game& game, KindId kind);
    void touch_many(Game& game, Instance& a, KindId kind);
    // After a handler: the rest of the kind's list from `from` to `end`, each box asked afresh.
    void finish_live(Game& game, Instance& a, KindId kind, std::size_t from, std::size_t end);
    void call(Instance& a, Instance& b) {
        ++count_;
        a.on_touch(b);
    }
};

}  // namespace engine
