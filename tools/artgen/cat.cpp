/*
 * Each call paints one frame with a throwaway CatPainter in the ginger coat; the frame number
 * matters only to the walk and the ears.
 */
#include "cat.hpp"

#include "cat_painter.hpp"

namespace artgen {

void draw_player_idle(cairo_t* cr, const ArtContext& art, int) {
    CatPainter(cr, CatCoat::ginger(art.palette)).plain(idle_pose());
}

void draw_player_walk(cairo_t* cr, const ArtContext& art, int frame) {
    CatPainter(cr, CatCoat::ginger(art.palette)).plain(walk_pose(frame));
}

void draw_player_jump(cairo_t* cr, const ArtContext& art, int) {
    CatPainter(cr, CatCoat::ginger(art.palette)).plain(jump_pose());
}

// Taking the head from walk_pose keeps the ears on the bobbing head.
void draw_player_ears(cairo_t* cr, const ArtContext& art, int frame) {
    CatPainter(cr, CatCoat::ginger(art.palette)).ears(walk_pose(frame).head);
}

}  // namespace artgen
