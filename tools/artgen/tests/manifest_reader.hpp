#pragma once

#include <filesystem>

#include "manifest.hpp"

namespace artgen::testing {

// Reads manifest.txt back as strictly as the engine does: unknown records, short lines or
// a sprite followed by the wrong number of frame lines throw.
Manifest read_manifest(const std::filesystem::path& file);

}  // namespace artgen::testing
