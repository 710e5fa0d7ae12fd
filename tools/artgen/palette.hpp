#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>

#include "colour.hpp"

namespace artgen {

// The named colours every drawing takes its fills and outlines from.
class Palette {
public:
    static Palette load(const std::filesystem::path& file);
    static Palette parse(std::istream& in, const std::string& name);

    // Throws on an unknown name so a typo cannot silently draw black.
    const Colour& operator[](const std::string& name) const;

private:
    std::map<std::string, Colour, std::less<>> colours_;
};

}  // namespace artgen
