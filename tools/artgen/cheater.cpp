/*
 * Holds the vulture's animations as tables of poses and paints one table entry per call. Each draw
 * function takes the entry for its frame number and hands it to paint_cheater with the art
 * context's palette, so a change of movement is made in the tables alone. The frame number indexes
 * the table directly, with no wrap, so it must stay below the table's length: 4 for rest and
 * laugh, 6 for punch, 2 for rage and realize.
 */
#include "cheater.hpp"

#include "cheater_painter.hpp"

namespace artgen {

namespace {

using Face = CheaterPose::Face;

// Fields: bob, wing, near glove, far glove, near glove radius, swinging, face, head tilt, beat.
constexpr Point kGuardNear{30, 70};
constexpr Point kGuardFar{24, 62};

const CheaterPose kRest[4] = {
    {0, -0.3, kGuardNear, kGuardFar, 7.5, false, Face::kSmug, 0, 0},
    {-1.5, -0.75, kGuardNear + Point{0, -1}, kGuardFar, 7.5, false, Face::kSmug, 0, 0},
    {-2.5, -1.2, kGuardNear + Point{0, -1.5}, kGuardFar + Point{0, -1}, 7.5, false, Face::kSmug, 0, 0},
    {-1.2, -0.75, kGuardNear + Point{0, -0.5}, kGuardFar + Point{0, -0.5}, 7.5, false, Face::kSmug, 0, 0},
};
// The glove winds up behind the head, swings down past the feet to row 124 and comes back.
const CheaterPose kPunch[6] = {
    {0, -1.0, {50, 44}, kGuardFar, 8, false, Face::kFocused, 0.05, 0},
    {0, -0.5, {30, 82}, kGuardFar, 8.5, true, Face::kFocused, -0.05, 0},
    {0, -0.2, {28, 104}, kGuardFar, 9, true, Face::kFocused, -0.1, 0},
    {0, -0.1, {32, 118}, kGuardFar, 9.5, false, Face::kFocused, -0.12, 0},
    {-1, -0.5, {32, 114}, kGuardFar, 9.5, false, Face::kSmug, -0.08, 0},
    {-1, -0.9, {30, 86}, kGuardFar, 8.5, false, Face::kSmug, 0, 0},
};
// The far glove's height offsets the bob (70 + 0, 68 + 2, 70 + 0.5, 68 + 2.5), so it holds almost
// still while the body shakes.
const CheaterPose kLaugh[4] = {
    {0, -0.5, {44, 78}, {28, 70}, 7.5, false, Face::kLaugh, 0.45, 0},
    {2, -0.8, {44, 77}, {28, 68}, 7.5, false, Face::kLaugh, 0.52, 1},
    {0.5, -1.1, {44, 78}, {28, 70}, 7.5, false, Face::kLaugh, 0.42, 1},
    {2.5, -0.8, {44, 77}, {28, 68}, 7.5, false, Face::kLaugh, 0.5, 0},
};
// Fists shaken out in front.
const CheaterPose kRage[2] = {
    {0, -1.2, {24, 76}, {16, 65}, 7.5, false, Face::kRage, -0.1, 0},
    {1, -0.4, {27, 72}, {19, 62}, 7.5, false, Face::kRage, -0.14, 1},
};
const CheaterPose kRealize[2] = {
    {0, -0.6, {34, 84}, {27, 80}, 7.5, false, Face::kSurprised, 0.45, 0},
    {-1, -0.9, {34, 83}, {27, 79}, 7.5, false, Face::kSurprised, 0.5, 1},
};

}  // namespace

void draw_cheater_rest(cairo_t* cr, const ArtContext& art, int frame) { paint_cheater(cr, kRest[frame], art.palette); }
// Frame 3 reaches lowest: centre 118, minus 4 of hover, plus 9.5 * 0.92 for the glove's lower half
// and 1.2 of outline, is about 123.9.
void draw_cheater_punch(cairo_t* cr, const ArtContext& art, int frame) {
    paint_cheater(cr, kPunch[frame], art.palette);
}
void draw_cheater_laugh(cairo_t* cr, const ArtContext& art, int frame) {
    paint_cheater(cr, kLaugh[frame], art.palette);
}
void draw_cheater_rage(cairo_t* cr, const ArtContext& art, int frame) { paint_cheater(cr, kRage[frame], art.palette); }
void draw_cheater_realize(cairo_t* cr, const ArtContext& art, int frame) {
    paint_cheater(cr, kRealize[frame], art.palette);
}

}  // namespace artgen
