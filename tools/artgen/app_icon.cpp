#include "app_icon.hpp"

#include "cat_coat.hpp"
#include "cat_painter.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

// The motif is laid out in the cat's own pixels, around the sun's centre. With the head's centre
// here, its ears and whiskers reach about 41 of them out, no further than the ring, and leave
// room behind the head for the streaks.
constexpr double kSunRadius = 44;
constexpr Point kHead{-1, 8};
constexpr double kRing = 3.2;
// A rounded plate's corner radius, as a share of the size: about what launchers round their own.
constexpr double kCorner = 0.22;

// Amber streaks trailing off the back of the head, clear of the ring: start, end and thickness.
struct Streak {
    Point from, to;
    double width;
};
constexpr Streak kStreaks[] = {
    {{-36, -1}, {-29, -1}, 4.2},
    {{-39, 8}, {-30, 8}, 4.2},
    {{-35, 17}, {-28, 17}, 4.2},
};

void paint_sun(cairo_t* cr, const Palette& p) {
    pen::ellipse(cr, {0, 0}, kSunRadius, kSunRadius);
    pen::colour(cr, p["page_sand"]);
    cairo_fill(cr);
    for (const Streak& s : kStreaks) {
        cairo_move_to(cr, s.from.x, s.from.y);
        cairo_line_to(cr, s.to.x, s.to.y);
        pen::stroke(cr, p["page_amber"], s.width);
    }
    pen::ellipse(cr, {0, 0}, kSunRadius - kRing / 2, kSunRadius - kRing / 2);
    pen::stroke(cr, p["page_amber"], kRing);
}

}  // namespace

void AppIcon::paint(cairo_t* cr, const Palette& p) const {
    cairo_save(cr);
    cairo_scale(cr, size, size);
    if (plate == Plate::kRounded) {
        pen::rounded_rect(cr, 0, 0, 1, 1, kCorner);
        pen::colour(cr, p["page_dark"]);
        cairo_fill(cr);
    } else {
        pen::colour(cr, p["page_dark"]);
        cairo_paint(cr);
    }
    cairo_translate(cr, 0.5, 0.5);
    cairo_scale(cr, sun / kSunRadius, sun / kSunRadius);
    paint_sun(cr, p);
    const CatPainter cat(cr, CatCoat::ginger(p));
    cat.head(kHead);
    cat.ears(kHead);
    cairo_restore(cr);
}

}  // namespace artgen
