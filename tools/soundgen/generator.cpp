/*
 * Renders the recipes of a source directory to WAV files and lists them in an index. Effects go
 * first and songs second, and the list of finished sounds also serves to reject a song whose name
 * is taken. The index is written last, so a run that throws earlier does not touch sounds.txt.
 */
#include "generator.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "effect.h"
#include "effect_renderer.h"
#include "signal_ops.h"
#include "song.h"
#include "song_renderer.h"
#include "sound_name.h"
#include "source_line.h"
#include "wav_writer.h"

namespace soundgen {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> songFiles(const fs::path& sourceDir) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".song") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // directory order is not stable between machines
    return files;
}

GeneratedSound write(const fs::path& outDir, const std::string& name, const Signal& signal) {
    GeneratedSound sound{name, name + ".wav"};
    writeWav(outDir / sound.file, signal);
    return sound;
}

}  // namespace

std::vector<GeneratedSound> generateSounds(const fs::path& sourceDir, const fs::path& outDir) {
    fs::create_directories(outDir);
    std::vector<GeneratedSound> written;

    for (const Effect& effect : parseEffects(readSourceLines(sourceDir / "effects.txt"))) {
        std::vector<std::string> names = effect.outputNames();
        for (std::size_t v = 0; v < names.size(); ++v) {
            // The position in names is the 0-based variant, so the name ending in 01 belongs to
            // variant 0.
            written.push_back(write(outDir, names[v], renderEffect(effect, static_cast<int>(v))));
        }
    }
    for (const fs::path& file : songFiles(sourceDir)) {
        std::string name = file.stem().string();
        if (!isValidSoundName(name)) throw std::runtime_error(file.string() + ": file name must be [a-z0-9_]+.song");
        for (const GeneratedSound& sound : written) {
            // Both would be written to the same .wav, and the song would replace the effect.
            if (sound.name == name) throw std::runtime_error(file.string() + ": '" + name + "' is also an effect");
        }
        Song song = parseSong(readSourceLines(file), name);
        Signal loop = renderSong(song);
        normalisePeak(loop, song.peakDb);
        written.push_back(write(outDir, name, loop));
    }

    // Binary mode keeps '\n' as a single byte on Windows too, so the index does not differ by
    // platform.
    std::ofstream index(outDir / "sounds.txt", std::ios::binary);
    for (const GeneratedSound& sound : written) index << sound.name << ' ' << sound.file << '\n';
    // Flushing here brings out a failed open or write while it can still be reported; the
    // destructor would swallow it.
    if (!index.flush()) throw std::runtime_error("cannot write " + (outDir / "sounds.txt").string());
    return written;
}

}  // namespace soundgen
