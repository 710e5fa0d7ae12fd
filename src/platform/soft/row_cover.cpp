#include "platform/soft/row_cover.h"

#include <algorithm>

void RowCover::add(int x0, int x1) {
    if (x0 >= x1) return;
    // The first interval that ends at or after x0: everything before it stays as it is.
    auto it = std::lower_bound(spans_.begin(), spans_.end(), x0, [](const Span& s, int x) { return s.x1 < x; });
    auto end = it;
    while (end != spans_.end() && end->x0 <= x1) {
        x0 = std::min(x0, end->x0);
        x1 = std::max(x1, end->x1);
        ++end;
    }
    if (it == end) {
        spans_.insert(it, {x0, x1});
    } else {
        *it = {x0, x1};
        spans_.erase(it + 1, end);
    }
}
