#pragma once

#include <cairo.h>

#include "cat_coat.hpp"
#include "cat_pose.hpp"

namespace artgen {

// The eyes around the head's centre, the near (larger) one first: what sits on the face, such
// as a hat's glasses or a mask, is fitted round them.
struct CatEye {
    Point at;
    double rx, ry;
};
inline constexpr CatEye kCatEyes[] = {{{6.5, -3}, 4.6, 6.2}, {{19, -3}, 3.6, 5.8}};

// Draws the cat's parts for a pose. Power sprites call the parts they keep and add their own
// on top, so every form of the cat shares one head, one face and one set of ears.
class CatPainter {
public:
    static constexpr double kLine = kCatLine;

    CatPainter(cairo_t* cr, const CatCoat& coat) : cr_(cr), coat_(coat) {}

    // Tail, legs, torso and head (no ears), back to front.
    void plain(const CatPose& pose) const;

    void tail(const CatPose& pose) const;
    void legs(const CatPose& pose) const;
    void torso(const CatPose& pose) const;
    void head(Point centre) const;
    // Blush and white muzzle; paint inside a clip so they stay within the face's outline.
    void muzzle(Point head_centre) const;
    // Eyes, nose, mouth and whiskers, drawn over the outline.
    void features(Point head_centre) const;
    void ears(Point head_centre) const;

    // Path helpers for decorations that follow the cat's outline.
    void torso_path(const CatPose& pose) const;
    void head_path(Point centre, double grow = 0.0) const;

private:
    Point rump(const CatPose& pose) const;
    void ear(Point head_centre, bool near) const;

    cairo_t* cr_;
    CatCoat coat_;
};

}  // namespace artgen
