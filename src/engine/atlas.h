#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"
#include "engine/sprite.h"
#include "engine/sprite_names.h"

namespace engine {

// A tiled image. Only the band of rows [band_top, band_top + band height) of the tile holds
// pixels; the rest is transparent, which keeps tall parallax tiles cheap.
struct Background {
    int number = -1;
    std::string file;
    int image = -1;
    int tile_width = 0, tile_height = 0;
    int band_top = 0;
};

// Every sprite, background and font the game knows, loaded from the generated manifest.
// Sprites are found by name or number; element addresses never change once loaded.
class Atlas {
public:
    // Parses manifest text; on a malformed line returns false and says why in `error`.
    bool load_manifest(std::string_view text, std::string& error);
    bool load_file(const std::string& dir, std::string& error);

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
    std::map<std::string, const Font*, std::less<>> font_names_;
    std::string folder_;
    std::vector<std::string> images_;
    int add_image(const std::string& file);
};

}  // namespace engine
