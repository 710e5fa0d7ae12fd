#include "generator.hpp"

#include "art_context.hpp"
#include "backdrop_render.hpp"
#include "font_baker.hpp"
#include "sprite_strip.hpp"

namespace artgen {

namespace {
// The densities backdrops and glyph sheets are drawn at: one image pixel per screen pixel on a
// plain screen, and the two and three of a phone's (which run from 2 to 3.5 device pixels per CSS
// pixel: above 3 the sheets are shown enlarged a little). Sprites carry their own density.
constexpr int kScreenDensities[] = {1, 2, 3};

std::string folder(const char* kind, int density) { return Manifest::folder(kind, density); }
}  // namespace

Manifest generate(const ArtPaths& paths) {
    // These folders are artgen's alone: start them empty so nothing dropped from the tables
    // lingers in the build or the install.
    for (const char* dir : {"sprites", "backgrounds", "fonts", "x2", "x3"})
        std::filesystem::remove_all(paths.output / dir);
    std::filesystem::create_directories(paths.output / "sprites");
    for (const char* dir : {"backgrounds", "fonts"})
        for (const int d : kScreenDensities) std::filesystem::create_directories(paths.output / folder(dir, d));
    const Palette palette = Palette::load(paths.input / "palette.txt");
    FontLibrary fonts(paths.fonts);
    const ArtContext art{palette, fonts};

    Manifest manifest;
    for (const SpriteEntry& entry : SpriteEntry::load(paths.input / "sprites.txt"))
        manifest.sprites.push_back(render_sprite(entry, art, paths.output));
    for (const BackdropEntry& entry : BackdropEntry::load(paths.input / "backgrounds.txt"))
        for (const int d : kScreenDensities)
            manifest.backgrounds.push_back(
                render_backdrop(entry, art, paths.output, folder("backgrounds", d) + "/" + entry.name + ".png", d));
    for (const FontEntry& entry : FontEntry::load(paths.input / "fonts.txt")) {
        // Every density takes its advances and line height from the first, whose text pixels
        // they are.
        const FontRecord plain = bake_font(entry, fonts, paths.output, "fonts/" + entry.name + ".png", nullptr);
        manifest.fonts.push_back(plain);
        for (const int d : kScreenDensities)
            if (d > 1)
                manifest.fonts.push_back(
                    bake_font(entry, fonts, paths.output, folder("fonts", d) + "/" + entry.name + ".png", &plain, d));
    }
    manifest.save(paths.output);
    return manifest;
}

}  // namespace artgen
