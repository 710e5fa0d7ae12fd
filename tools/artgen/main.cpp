// artgen: draws Whisker Dash's sprites, backgrounds and glyph fonts at build time.
#include <cairo.h>

#include <exception>
#include <iostream>

#include "generator.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: artgen <input dir> <output dir> <font dir>\n";
        return 2;
    }
    try {
        artgen::generate({argv[1], argv[2], argv[3]});
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << '\n';
        return 1;
    }
    // Drop cairo's caches so leak checkers in sanitizer builds see a clean exit.
    cairo_debug_reset_static_data();
    return 0;
}
