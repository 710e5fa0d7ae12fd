#pragma once
#include "world/enemy.h"

// The ghost: harmless, it fades away when the runner comes near, and still scores a point.
class oghost : public Enemy {
public:
    static constexpr const char* kind_name = "oghost";

    void on_create() override;
    void write_fields(engine::Json& out) const override { write_enemy_fields(out); }

private:
    void behave() override;
};
