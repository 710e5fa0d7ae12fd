#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

struct GeneratedSound {
    std::string name;  // what the game asks for, e.g. "sfx_jump01"
    std::string file;  // file name inside the output directory
};

// Renders every effect in <sourceDir>/effects.txt and every <sourceDir>/*.song loop into outDir,
// then writes outDir/sounds.txt ("<name> <file>" per line). Returns what it wrote, in that order.
std::vector<GeneratedSound> generateSounds(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);

}  // namespace soundgen
