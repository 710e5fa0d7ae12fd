#pragma once
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"
#include "engine/sprite.h"
#include "engine/sprite_names.h"

namespace engine {

// A tiled image. Only the band of rows [band_top, band_top + band height) of the tile holds
// pixels; the rest is transparent, which keeps tall parallax tiles cheap. The tile's sizes are
// view pixels; the image holds `density` pixels per view pixel.
struct Background {
    int number = -1;
    std::string file;
    int image = -1;
    int tile_width = 0, tile_height = 0;
    int band_top = 0;
    int density = 1;
};

// The density a screen of `ratio` device pixels per display pixel wants: as many image pixels to a
// view pixel as it has device pixels to one, at the least.
inline int density_for_ratio(double ratio) { return std::max(1, static_cast<int>(std::ceil(ratio - 1e-9))); }

// Every sprite, background and font the game knows, loaded from the generated manifest.
// Sprites are found by name or number; element addresses never change once loaded.
//
// Backgrounds and fonts come at several densities, each in a manifest of its own that the main
// one names: only one density is loaded, the one a screen of so many device pixels per display
// pixel draws sharp, so that a page fetches the pictures of that density alone. The layout is the
// same at every density (a tile's size, a text's advances and line height), so a density changes
// how sharp the picture is, never where anything stands.
class Atlas {
public:
    // Parses manifest text; on a malformed line returns false and says why in `error`. The
    // densities it names are not read.
    bool load_manifest(std::string_view text, std::string& error);
    // The manifest in `dir`, and of the densities it names the least that is at least `density`
    // (the greatest there is when none is).
    bool load_file(const std::string& dir, std::string& error, int density = 1);
    // The density whose backgrounds and fonts were loaded.
    int density() const { return density_; }

    const Sprite* sprite(std::string_view name) const;
    const Sprite* sprite(int number) const;
    const std::deque<Sprite>& sprite_list() const { return sprites_; }
    const Background* background(int number) const;
    // Every background, by number.
    const std::map<int, Background>& backgrounds() const { return backgrounds_; }
    const std::deque<Font>& font_list() const { return fonts_; }
    const Font* font(std::string_view name) const;

    // Every font baked from a face draws what its sheet lacks through `text` from now on.
    void draw_run_time_text(RunTimeText* text);
    // Registers a font built by the game (a sprite font).
    const Font& add_font(Font font);
    // An image the game makes while it runs, with no file: its pixels go to the renderer through
    // Renderer::put_pixels. Returns its id.
    int add_image_made(const std::string& name);
    // Whether an image is one of those, not a file's.
    bool made(int image) const { return made_.count(image) != 0; }
    const std::string& folder() const { return folder_; }
    // Images are numbered in manifest order so that a renderer can keep them in an array.
    int image_count() const { return static_cast<int>(images_.size()); }
    const std::string& image_file(int image) const { return images_[static_cast<std::size_t>(image)]; }

private:
    std::deque<Sprite> sprites_;
    std::deque<Font> fonts_;
    SpriteNames sprite_names_;
    std::map<int, const Sprite*> sprite_numbers_;
    std::map<int, Background> backgrounds_;
    std::map<std::string, Font*, std::less<>> font_names_;
    std::string folder_;
    std::vector<std::string> images_;
    std::set<int> made_;
    int density_ = 1;
    // The other densities' manifests, by density.
    std::map<int, std::string> densities_;
    Font spare_;  // where the glyphs of a font at a density not taken go
    int add_image(const std::string& file);
    // Parses records without giving backgrounds and fonts their images: another density's may
    // replace them yet.
    bool parse(std::string_view text, std::string& error);
    // Numbers the images of the backgrounds and fonts that have none yet.
    void settle();
};

}  // namespace engine
