#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <string>

namespace artgen {

// Opens DejaVu faces from one directory, each once, and closes them all at the end.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path dir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Face face(const std::string& file);

private:
    std::filesystem::path dir_;
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

}  // namespace artgen
