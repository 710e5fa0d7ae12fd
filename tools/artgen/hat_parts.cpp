#include "hat_parts.hpp"

#include "cat_painter.hpp"

namespace artgen::hats {

void head_path(const Kit& k, double grow) { CatPainter(k.cr, CatCoat{}).head_path({0, 0}, grow); }

void inside_head(const Kit& k, const std::function<void()>& draw) {
    cairo_save(k.cr);
    head_path(k);
    cairo_clip(k.cr);
    draw();
    cairo_restore(k.cr);
}

void lower_face(const Kit& k, const std::function<void()>& paint) {
    inside_head(k, [&] {
        // The top edge dips under each eye, so the eyes stay clear of it.
        k.blob({{-9, 30}, {-9, 3}, {0, 5}, {6.5, 5.8}, {13, 5.2}, {19, 5.6}, {30, 4.5}, {32, 30}});
        paint();
    });
}

}  // namespace artgen::hats
