/*
 * Builds the whole art output in one pass: empties the output folders, loads the palette, then
 * draws each row of the three text tables and collects the results in one manifest, saved last.
 */
#include "generator.hpp"

#include "art_context.hpp"
#include "backdrop_render.hpp"
#include "font_baker.hpp"
#include "sprite_strip.hpp"

namespace artgen {

Manifest generate(const ArtPaths& paths) {
    // These folders are artgen's alone: start them empty so nothing dropped from the tables
    // lingers in the build or the install.
    for (const char* dir : {"sprites", "backgrounds", "fonts"}) {
        std::filesystem::remove_all(paths.output / dir);
        std::filesystem::create_directories(paths.output / dir);
    }
    const Palette palette = Palette::load(paths.input / "palette.txt");
    FontLibrary fonts(paths.fonts);
    // FontLibrary cannot be copied, so art refers to the one above, which must outlive it;
    // bake_font gets the same one and shares its opened faces.
    const ArtContext art{palette, fonts};

    Manifest manifest;
    for (const SpriteEntry& entry : SpriteEntry::load(paths.input / "sprites.txt"))
        manifest.sprites.push_back(render_sprite(entry, art, paths.output));
    for (const BackdropEntry& entry : BackdropEntry::load(paths.input / "backgrounds.txt"))
        manifest.backgrounds.push_back(render_backdrop(entry, art, paths.output));
    for (const FontEntry& entry : FontEntry::load(paths.input / "fonts.txt"))
        manifest.fonts.push_back(bake_font(entry, fonts, paths.output, "fonts/" + entry.name + ".png"));
    manifest.save(paths.output / "manifest.txt");
    return manifest;
}

}  // namespace artgen
