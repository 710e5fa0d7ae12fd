/*
 * amount falls from 3 through 2.37, 1.75, 1.13 and 0.52 to below zero on the fifth update, when
 * fading starts; below -1 the spin reverses.
 */
#include "world/oparticle.h"

#include "engine/json.h"

void oparticle::on_create() {
    amount = 3;
    angle = random().integer(360);
    sprite = sprite_named("s_boom");
}

void oparticle::on_update() {
    sprite = sprite_named("s_boom");
    y -= 0.01;
    scale_x += 0.15;
    angle += amount + 1;
    amount -= 0.6 + amount * 0.01;
    if (amount <= 0) alpha -= 0.16;
    if (alpha <= 0) destroy();
}

void oparticle::write_fields(engine::Json& j) const { j.field("amount", amount); }
