#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the world table keeps of a player beside the save, in World.ini (the save's sections and
// keys are the player's progress, and stay as they are):
//   [world]
//   on=1                       the switch: off (0, or no file at all) sends nothing, ever
//   name="Mia"                 the name the world table shows, the only thing made public
//   install="<32 hex digits>"  the install's random id, made when the switch first goes on
//   seeds="4503599627370497 12345"   seeds the server issued for runs not yet played, oldest first
struct WorldSettings {
    bool on = false;
    std::string name;
    std::string install;
    std::vector<std::uint64_t> seeds;

    static constexpr const char* kFile = "World.ini";

    // What a file holds; what it lacks, or holds in another form, reads as the default (an
    // install that is not 32 hex digits as none, a seed that is not a number as not there).
    static WorldSettings read(std::string_view text);
    std::string text() const;
};
