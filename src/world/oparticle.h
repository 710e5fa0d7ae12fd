#pragma once
#include "boot/object.h"

// The death burst: it spins, stretches, slows, turns back and fades where the runner was hit.
class oparticle : public Object {
public:
    static constexpr const char* kind_name = "oparticle";
    double amount = 3;

    void on_create() override;
    void on_update() override;
    void write_fields(engine::Json& out) const override;
};
