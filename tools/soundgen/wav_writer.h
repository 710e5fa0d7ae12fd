#pragma once

#include <filesystem>

#include "audio.h"

namespace soundgen {

// Writes a mono 16-bit PCM WAV at kSampleRate. Samples are clamped to [-1, 1] and rounded here, not
// by the library, so the bytes are the same on every machine. Throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace soundgen
