#pragma once
#include "boot/object.h"

// A dust puff: drifts up and backward (or forward, `way` 1) with the world, turning and fading.
class odust : public Object {
public:
    static constexpr const char* kind_name = "odust";
    double way = 0, wayangle = 0;

    void on_create() override;
    void on_update() override;
    void write_fields(engine::Json& out) const override;
};
