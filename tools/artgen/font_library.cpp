/*
 * Owns the FreeType library and a cache of faces, opening a font file on its first request.
 */
#include "font_library.hpp"

#include <stdexcept>

namespace artgen {

FontLibrary::FontLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
}

FontLibrary::~FontLibrary() {
    // Faces must go before the library that made them.
    for (auto& [name, face] : faces_) FT_Done_Face(face);
    FT_Done_FreeType(library_);
}

FT_Face FontLibrary::face(const std::string& file) {
    // Callers share this handle, including its pixel size, and must not free it.
    if (const auto it = faces_.find(file); it != faces_.end()) return it->second;
    const std::filesystem::path path = dir_ / file;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open font " + path.string());
    faces_.emplace(file, face);
    return face;
}

}  // namespace artgen
