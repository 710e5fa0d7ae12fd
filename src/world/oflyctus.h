#pragma once
#include "world/enemy.h"

// The balloon cactus: hovers on its balloon, lets go when the runner comes near, and lands.
class oflyctus : public Enemy {
public:
    static constexpr const char* kind_name = "oflyctus";
    // The hanging cactus drops once the runner's box is nearer than this.
    static constexpr double kTrigger = 200;
    // A dropped cactus gains its whole gravity again each frame while it falls slower than this.
    static constexpr double kFallCap = 10;
    double vsp = 0, grav = 0.3;

    void on_create() override;
    void write_fields(engine::Json& out) const override;

private:
    void behave() override;
};
