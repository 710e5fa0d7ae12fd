/*
 * Writes a short signal to a temporary WAV file and reads it back with libsndfile, an independent
 * reader, to check both the header and the exact sample values.
 */
#include "wav_writer.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {
namespace {

TEST(WriteWav, WritesMono16BitAtTheGameRateWithExactRounding) {
    // The process id keeps test runs in parallel from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("soundgen_wav_test_" + std::to_string(::getpid()) + ".wav");
    // Full scale is 32767: 0.5 gives 16383.5 and rounds away from zero to 16384, while 1.7 and
    // -3.0 are clamped to plus and minus 32767.
    writeWav(path, {0.0, 0.5, -0.5, 1.0, -1.0, 1.7, -3.0, 1.0 / 32767.0 * 0.49});

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(info.frames, 8);
    std::vector<short> pcm(8);
    sf_read_short(file, pcm.data(), 8);
    sf_close(file);
    std::filesystem::remove(path);
    EXPECT_EQ(pcm, (std::vector<short>{0, 16384, -16384, 32767, -32767, 32767, -32767, 0}));
}

TEST(WriteWav, ReportsAnUnwritablePath) { EXPECT_THROW(writeWav("/nonexistent/dir/x.wav", {0.0}), std::runtime_error); }

}  // namespace
}  // namespace soundgen
