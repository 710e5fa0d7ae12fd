#pragma once
#include <string>

#include "boot/object.h"

// A button. Its kind, `piece`, says how it looks and what a release over it does; every kind
// but the title's answers where the button body lies, whether or not it draws the body.
class buttens : public Object {
public:
    static constexpr const char* kind_name = "buttens";
    double piece = 0;
    double pressed = 0;
    std::string msg;  // the id of the button's outstanding text request

    void on_create() override;
    void on_update() override;
    void on_timer(int n) override;
    void on_reply(const engine::AsyncReply& reply) override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;

private:
    bool over(double px, double py) const;
    // Kinds 0 to 7 stand aside while a case is being opened.
    bool stands_aside() const;
    void act();
};

// A button of a kind at a point of the view (fractions of its width and height).
buttens* place_button(engine::Game& game, double piece, double fx, double fy);
