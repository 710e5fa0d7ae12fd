#pragma once
#include "world/enemy.h"

// The burrowing enemy: pops out of its sand mound when the runner comes near; the winged
// variant (type 1) flies off upwards for good.
class noseenemy : public Enemy {
public:
    static constexpr const char* kind_name = "noseenemy";
    // It comes out (or flies off) once the runner's box is nearer than this, and a burrower
    // stops rising at this y.
    static constexpr double kTrigger = 150, kRisenY = 640;
    // The winged one's climb once it has flown off, a frame's rise.
    static constexpr double kFlyOffSpeed = 10;
    double starty = 0;

    void on_create() override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;

private:
    void behave() override;
};
