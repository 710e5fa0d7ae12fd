#pragma once
#include "boot/object.h"

// The top of the run room's ground, where the cat's paws rest.
inline constexpr double kGroundTop = 767;
// What lands on the ground settles onto it a pixel at a time, never more than this many,
// whatever the layout.
inline constexpr int kMaxSettle = 4096;

// The ground the runner stands on. The run room stretches one across its width; the ground
// strip of the backdrop is what a player sees of it.
class solid_32 : public Object {
public:
    static constexpr const char* kind_name = "solid_32";
    void on_create() override;
    void on_draw() override {}
};
