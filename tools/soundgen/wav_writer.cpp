/*
 * Converts the whole signal to 16-bit samples in memory, then hands them to libsndfile in one
 * write.
 */
#include "wav_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace soundgen {

void writeWav(const std::filesystem::path& path, const Signal& signal) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), &sf_close);
    // With no handle to ask, a null argument fetches the error of the failed open.
    if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));

    std::vector<short> pcm(signal.size());
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, 0.5 gives
    // 16383.5, rounded to 16384.
    std::transform(signal.begin(), signal.end(), pcm.begin(),
                   [](double s) { return static_cast<short>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0)); });
    if (sf_write_short(file.get(), pcm.data(), static_cast<sf_count_t>(pcm.size())) !=
        static_cast<sf_count_t>(pcm.size())) {
        throw std::runtime_error("short write to " + path.string());
    }
}

}  // namespace soundgen
