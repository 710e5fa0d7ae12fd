#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// One meaningful line of a sound source file: its words, and "file:line" for error messages.
struct SourceLine {
    std::string where;
    std::vector<std::string> words;
};

// Splits text into whitespace-separated words per line. A word starting with '#' begins a comment
// (so sharps like G#4 survive); blank lines vanish.
std::vector<SourceLine> splitSourceLines(std::string_view text, std::string_view fileName);

// Reads a whole file through splitSourceLines; throws std::runtime_error if it cannot be read.
std::vector<SourceLine> readSourceLines(const std::filesystem::path& path);

}  // namespace soundgen
