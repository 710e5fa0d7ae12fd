#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Karba, the fly that keeps the cat company, in the look of each rank band; the four frames
// are one wing beat.
void draw_karba_plain(cairo_t* cr, const ArtContext& art, int frame);
void draw_karba_green(cairo_t* cr, const ArtContext& art, int frame);
void draw_karba_capped(cairo_t* cr, const ArtContext& art, int frame);
void draw_karba_caped(cairo_t* cr, const ArtContext& art, int frame);
void draw_karba_crowned(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
