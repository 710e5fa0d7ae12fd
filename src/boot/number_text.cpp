/*
 * Turns a number into display text, 3 giving "3" and 2.5 giving "2.50".
 */
#include "boot/number_text.h"

#include <cmath>
#include <cstdio>

std::string number_text(double v) {
    char buf[64];
    // Negative zero passes this test and equals 0, so it prints without a minus sign.
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
