// soundgen: renders the game's sound effects and music loops from the text recipes in assets/sound.
#include <exception>
#include <iostream>

#include "generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen <source-dir> <output-dir>\n";
        return 2;
    }
    try {
        auto sounds = soundgen::generateSounds(argv[1], argv[2]);
        std::cout << "soundgen: wrote " << sounds.size() << " sounds to " << argv[2] << '\n';
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
