#pragma once
#include <string>

#include "boot/object.h"

// A button. Its kind, `piece`, says how it looks and what a release over it does.
class buttens : public Object {
public:
    static constexpr const char* kind_name = "buttens";
    double piece = 0;
    double pressed = 0;
    std::string msg;  // the id of the button's outstanding text request

    void on_create() override;
    void on_update() override;
    void on_timer(int n) override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;

private:
    bool over(double px, double py) const;
    void act();
};
