#pragma once
#include "world/enemy.h"

// The punching enemy: hovers over a coin and punches a runner that comes below it; it laughs
// for good after a punch, realises when jumped over, rages when left behind.
class ocheater : public Enemy {
public:
    static constexpr const char* kind_name = "ocheater";

    void on_create() override;
    void on_animation_end() override;
    void write_fields(engine::Json& out) const override { write_enemy_fields(out); }

private:
    void behave() override;
};
