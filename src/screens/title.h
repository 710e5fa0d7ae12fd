#pragma once

class control;

// The title's logo over the sky.
void draw_title(control& c);
