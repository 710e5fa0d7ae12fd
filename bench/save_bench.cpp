#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "boot/session.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "platform/file_storage.h"
#include "save/save_file.h"

// What a progress write costs on this machine's disk, as the game makes one at every room start:
// the stored file read and parsed, every progress key set, the whole file stored through the
// platform's storage (a temp file flushed to the disk, renamed over the old one, the folder
// flushed). The same write without the two flushes shows what they add.
//
// The folder is made under $TMPDIR (else /tmp), so point that at the disk that holds the saves.
namespace {
// The storage as it was before the flushes: temp file, rename, nothing waited for.
class UnflushedStorage : public engine::Storage {
public:
    explicit UnflushedStorage(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(std::string_view name) override { return FileStorage(folder_).read(name); }
    bool write(std::string_view name, std::string_view text) override {
        const std::string target = folder_ + "/" + std::string(name), temp = target + ".tmp";
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (!f) return false;
        const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        return std::fclose(f) == 0 && ok && std::rename(temp.c_str(), target.c_str()) == 0;
    }

private:
    std::string folder_;
};

std::string make_folder() {
    std::string name = (std::filesystem::temp_directory_path() / "wd_save_bench_XXXXXX").string();
    return ::mkdtemp(name.data()) ? name : std::string();
}

// A full save as a player's would be: every slot in use, with its texts.
void fill(Globals& g) {
    for (std::size_t i = 0; i < g.hatslot.size(); ++i) {
        HatSlot& h = g.hatslot[i];
        h = {1,
             static_cast<double>(i),
             static_cast<double>(100 + i),
             250,
             3,
             "A hat with a story of its own",
             40,
             100,
             4,
             1,
             "Hat number " + std::to_string(i),
             "Desert set"};
    }
    for (ScoreRow& r : g.score_array) r = {"Tulvi the fast", 12345, 321};
}

template <class Disk>
void progress_write(benchmark::State& state) {
    const std::string folder = make_folder();
    if (folder.empty()) return state.SkipWithError("cannot make a folder under the temp folder");
    {
        Disk disk(folder);
        engine::Atlas atlas;
        engine::Game game(atlas);
        game.attach_storage(&disk);
        Session session(game);
        save_read(session);
        fill(session.globals());
        save_write_highscores(session);
        for (auto _ : state) save_write_progress(session, true);
        state.counters["bytes"] = static_cast<double>(FileStorage(folder).read(kSaveFile).value_or("").size());
    }
    std::filesystem::remove_all(folder);
}
}  // namespace

static void BM_ProgressWrite(benchmark::State& state) { progress_write<FileStorage>(state); }
BENCHMARK(BM_ProgressWrite)->Unit(benchmark::kMicrosecond);

static void BM_ProgressWriteUnflushed(benchmark::State& state) { progress_write<UnflushedStorage>(state); }
BENCHMARK(BM_ProgressWriteUnflushed)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
