#pragma once
#include <string>

#include "boot/object.h"

// The companion fly of hat 36: follows the runner, closing an eighth of the way each frame, and
// shows the look of the player's rank band.
class ocompanion : public Object {
public:
    static constexpr const char* kind_name = "ocompanion";
    std::string companion;
    double smoothness = 8;

    void on_update() override;
    void write_fields(engine::Json& out) const override;
};
