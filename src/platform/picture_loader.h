#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads the picture file at `path` as straight ARGB pixels; false when it cannot. Each renderer
// reads the atlas's pictures through one.
using PictureLoader =
    std::function<bool(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height)>;
