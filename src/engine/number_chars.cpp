#include "engine/number_chars.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }

bool equals_ignoring_case(std::string_view a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != b[i]) return false;
    return true;
}
}  // namespace

std::string shortest_text_by_printf(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    const bool negative = v < 0;
    std::string digits;
    int exponent = 0;
    if (std::abs(v) < 9007199254740992.0 && v == std::trunc(v)) {
        // A whole number below 2^53 is exact and its neighbours are a whole one or less away:
        // its own digits are the fewest that read back. Most numbers saved are such, and the
        // search below is slow where this stands in for the library (the page).
        char whole[24];
        std::snprintf(whole, sizeof whole, "%.0f", std::abs(v));
        digits = whole;
        exponent = static_cast<int>(digits.size()) - 1;
    } else {
        // The fewest significant digits that read back as the same double.
        char sci[40];
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(sci, sizeof sci, "%.*e", precision - 1, v);
            if (std::strtod(sci, nullptr) == v) break;
        }
        // sci is "-d.ddde+XX": its digits and its exponent.
        const char* p = sci;
        if (*p == '-') ++p;
        for (; *p && *p != 'e'; ++p)
            if (digit(*p)) digits += *p;
        exponent = std::atoi(p + 1);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());

    std::string scientific(1, digits[0]);
    if (n > 1) {
        scientific += '.';
        scientific.append(digits, 1, std::string::npos);
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += e;

    std::string fixed;
    if (exponent >= n - 1) {
        // A whole number is written with its exact digits: as short as the zero-padded ones, and
        // nearer the value.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::abs(v));
        fixed = whole;
    } else if (exponent >= 0) {
        const std::size_t point = static_cast<std::size_t>(exponent) + 1;
        fixed = digits.substr(0, point) + "." + digits.substr(point);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // The shorter; fixed where they are as long.
    return (negative ? "-" : "") + (scientific.size() < fixed.size() ? scientific : fixed);
}

bool read_number_by_strtod(std::string_view text, double& v) {
    std::string_view s = text;
    const bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    if (equals_ignoring_case(s, "inf") || equals_ignoring_case(s, "infinity")) {
        v = negative ? -HUGE_VAL : HUGE_VAL;
        return true;
    }
    if (equals_ignoring_case(s, "nan")) {
        v = negative ? -std::nan("") : std::nan("");
        return true;
    }
    // Only the plain decimal form: no sign but a leading '-', no spaces, no hexadecimal.
    std::size_t i = 0, mantissa = 0;
    while (i < s.size() && digit(s[i])) ++i, ++mantissa;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && digit(s[i])) ++i, ++mantissa;
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t first = j;
        while (j < s.size() && digit(s[j])) ++j;
        if (j > first) i = j;  // an exponent without digits is not part of the number
    }
    if (i != s.size()) return false;
    const std::string whole(text);
    errno = 0;
    const double d = std::strtod(whole.c_str(), nullptr);
    // Beyond the range is refused, as from_chars refuses it; so is a value too small to keep.
    if (errno == ERANGE && (std::isinf(d) || d == 0)) return false;
    v = d;
    return true;
}

// libstdc++ has floating-point to_chars and from_chars; libc++ did not until much later.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string shortest_text(double v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

bool read_number(std::string_view text, double& v) {
    double d = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), d);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    v = d;
    return true;
}
#else
std::string shortest_text(double v) { return shortest_text_by_printf(v); }
bool read_number(std::string_view text, double& v) { return read_number_by_strtod(text, v); }
#endif

}  // namespace engine
