#include "dust.hpp"

#include <span>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

constexpr Point kCentre{24, 24};
constexpr double kLine = 2.0;

// Circles around the frame centre: the first ones merge into the puff, the last few are
// specks thrown clear of it.
struct Blob {
    Point at;
    double r;
};
constexpr Blob kPuffA[] = {{{-7, 3}, 8.5}, {{4, 1}, 10}, {{-1, -7}, 7.5}, {{11, 6}, 6}};
constexpr Blob kSpecksA[] = {{{-15, -6}, 2.6}, {{13, -9}, 2.0}};
constexpr Blob kPuffB[] = {{{-9, 1}, 7}, {{0, -3}, 9}, {{9, 2}, 7.5}, {{2, 7}, 7}, {{-4, -11}, 5}};
constexpr Blob kSpecksB[] = {{{15, -8}, 2.8}, {{-16, 9}, 2.2}, {{-14, -9}, 1.8}};
struct Look {
    std::span<const Blob> puff;
    std::span<const Blob> specks;
};
constexpr Look kLooks[2] = {{kPuffA, kSpecksA}, {kPuffB, kSpecksB}};

std::vector<pen::Circle> circles(std::span<const Blob> blobs) {
    std::vector<pen::Circle> out;
    for (const Blob& b : blobs) out.push_back({kCentre + b.at, b.r});
    return out;
}

void puff(cairo_t* cr, const std::vector<pen::Circle>& cloud, const Palette& p) {
    // Shaded underneath: each circle is filled again, nudged up, in the lit colour, and a
    // small glint sits on the top-left of the bigger ones.
    pen::cloud(cr, cloud, p["dust_shade"], p["outline"], kLine);
    cairo_save(cr);
    for (const pen::Circle& c : cloud) pen::ellipse(cr, c.centre, c.r, c.r);
    cairo_clip(cr);
    for (const pen::Circle& c : cloud)
        pen::ellipse(cr, c.centre + Point{-c.r * 0.1, -c.r * 0.28}, c.r * 0.84, c.r * 0.84);
    pen::colour(cr, p["dust"]);
    cairo_fill(cr);
    for (const pen::Circle& c : cloud)
        if (c.r > 6) pen::ellipse(cr, c.centre + Point{-c.r * 0.35, -c.r * 0.45}, c.r * 0.3, c.r * 0.2, -0.5);
    pen::colour(cr, p["dust_light"]);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void draw_dust(cairo_t* cr, const ArtContext& art, int frame) {
    const Look& look = kLooks[frame];
    puff(cr, circles(look.puff), art.palette);
    for (const pen::Circle& speck : circles(look.specks)) puff(cr, {speck}, art.palette);
}

}  // namespace artgen
