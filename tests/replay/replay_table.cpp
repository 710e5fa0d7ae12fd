// The replay table: for each row, the bot plays a world run as the game plays one and the run
// is replayed from its record as the world server replays it. Prints a line a row: what the
// record claims, what the replay came to and a hash of the whole state the replay ended in.
// The native build and the page's WebAssembly builds must print the same lines.
//   replay_table ASSETS_DIR
#include <cstdio>
#include <string>

#include "app/server/world_run.h"
#include "engine/atlas.h"
#include "engine/dump.h"
#include "server/bot_run.h"

namespace {
struct Kind {
    const char* name;
    int hat;
    engine::Display display;
};
// Three kinds of play: bare-headed on a desktop window, with the fly's hat on a phone, with a
// hat over the bare head on a tablet.
constexpr Kind kKinds[] = {
    {"plain", 0, {1280, 720, false}},
    {"fly", 36, {844, 390, false}},
    {"tablet", 5, {1024, 768, true}},
};
constexpr int kSeeds = 30;

std::uint64_t fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_table ASSETS_DIR\n");
        return 2;
    }
    engine::Atlas atlas;
    std::string error;
    if (!atlas.load_file(argv[1], error)) {
        std::fprintf(stderr, "replay_table: %s\n", error.c_str());
        return 2;
    }
    int wrong = 0;
    for (const Kind& k : kKinds) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            BotRun how;
            how.world_seed = 1000003ull * static_cast<std::uint64_t>(seed);
            how.session_seed = static_cast<std::uint64_t>(seed);
            how.hat = k.hat;
            how.display = k.display;
            // Long enough to meet the later patterns, short enough to keep the table quick.
            how.let_go_at = 600 + 97 * seed % 1200;
            bool over = false;
            const RunRecord record = record_bot_run(atlas, how, over);
            WorldRun replay(atlas, record);
            while (replay.frames() < kMostRunFrames && replay.step()) {
            }
            const bool same =
                over && replay.over() && replay.points() == record.points && replay.seconds() == record.seconds;
            wrong += !same;
            std::printf(
                "%s %d: claims %lld points %lld s, %zu lines; replays %lld points %lld s in %lld frames%s; state %016llx%s\n",
                k.name, seed, static_cast<long long>(record.points), static_cast<long long>(record.seconds),
                record.inputs.size(), static_cast<long long>(replay.points()), static_cast<long long>(replay.seconds()),
                static_cast<long long>(replay.frames()), replay.over() ? "" : " (not over)",
                static_cast<unsigned long long>(fnv(engine::dump_json(replay.game()))), same ? "" : " DIFFERS");
        }
    }
    std::printf("%d rows, %d replayed to other figures\n", static_cast<int>(std::size(kKinds)) * kSeeds, wrong);
    return wrong == 0 ? 0 : 1;
}
