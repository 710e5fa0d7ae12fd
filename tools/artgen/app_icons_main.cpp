// app_icons: draws the web page's app icons at build time.
#include <cairo.h>

#include <exception>
#include <iostream>

#include "palette.hpp"
#include "web_icons.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: app_icons <palette file> <output dir>\n";
        return 2;
    }
    try {
        artgen::write_web_icons(artgen::Palette::load(argv[1]), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "app_icons: " << e.what() << '\n';
        return 1;
    }
    // Frees cairo's global caches, which leak checkers would otherwise report; it is valid only
    // once no cairo object is live, so it follows the drawing call.
    cairo_debug_reset_static_data();
    return 0;
}
