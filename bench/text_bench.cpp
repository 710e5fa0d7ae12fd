#include <benchmark/benchmark.h>

#include <string>

#include "engine/atlas.h"
#include "engine/canvas.h"
#include "engine/services.h"

// Names are measured (to centre them) and drawn every frame in any script a player types, so
// a character costs one table look-up whichever script it is in, or when the sheet lacks it.
namespace {
// Greek, Cyrillic, Latin Extended-A, Latin-1, ASCII, a CJK character and an emoji.
constexpr const char* kName =
    "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C "
    "\xC4\x80\xC5\xBE\xC3\xA9\xC3\x96 Tulvi \xE4\xB8\xAD\xF0\x9F\x98\x80";

// Takes every draw and does nothing with it, so only the text's own walk is timed.
struct NoRenderer : engine::Renderer {
    void begin_frame(int, int, int, int) override {}
    void draw_image(int, int, int, int, int, double, double, double, double, double, double, double, bool, bool, int,
                    double) override {}
    void tile_band(int, int, int, int, double, double) override {}
    void fill_rect(double, double, double, double, int, double) override {}
    void end_frame() override {}
    void update_image(int, const std::uint32_t*, int, int) override {}
};

const engine::Font* score_font(engine::Atlas& atlas, benchmark::State& state) {
    std::string error;
    if (!atlas.load_file(WD_BENCH_ASSETS, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return atlas.font("scorefont");
}
}  // namespace

static void BM_MeasureName(benchmark::State& state) {
    engine::Atlas atlas;
    const engine::Font* f = score_font(atlas, state);
    if (!f) return;
    for (auto _ : state) benchmark::DoNotOptimize(f->width(kName));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureName);

static void BM_DrawName(benchmark::State& state) {
    engine::Atlas atlas;
    const engine::Font* f = score_font(atlas, state);
    if (!f) return;
    NoRenderer renderer;
    engine::Canvas canvas;
    canvas.attach(&renderer);
    canvas.set_view(0, 0, 718, 404);
    for (auto _ : state) canvas.text(f, 20, 40, kName);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawName);
