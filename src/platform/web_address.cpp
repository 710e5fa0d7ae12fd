/*
 * Checks an address by cutting it into scheme, host, optional port and the rest, each tested
 * against its own allowed characters. One failed part refuses the whole address.
 */
#include "platform/web_address.h"

#include <cstddef>

namespace {
// Longer than any profile page's address; a browser's own limits start around here.
constexpr std::size_t kMaxLength = 2048;

// Plain ASCII ranges, so neither the locale nor accented letters change the result.
bool letter_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool host(std::string_view h) {
    if (h.empty()) return false;
    std::size_t start = 0;
    // The <= matters for a trailing dot: after "a." start equals the size, and the empty last
    // label is refused. Without one, start ends past the size and the loop stops.
    while (start <= h.size()) {
        std::size_t end = h.find('.', start);
        if (end == std::string_view::npos) end = h.size();
        const std::string_view label = h.substr(start, end - start);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label)
            if (!letter_or_digit(c) && c != '-') return false;
        start = end + 1;
    }
    return true;
}

bool port(std::string_view p) {
    // Five digits at most keeps v far from overflowing; 99999 is then refused by the range check.
    if (p.empty() || p.size() > 5) return false;
    long v = 0;
    for (const char c : p) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= 65535;
}

// The unreserved and reserved characters of an address, and '%' for what is escaped.
bool path_character(char c) {
    if (letter_or_digit(c)) return true;
    for (const char ok : std::string_view("-._~:/?#[]@!$&'()*+,;=%"))
        if (c == ok) return true;
    return false;
}
}  // namespace

bool is_web_address(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() > kMaxLength || url.substr(0, scheme.size()) != scheme) return false;
    std::string_view rest = url.substr(scheme.size());
    // Without a path, query or fragment this is npos, and the authority is everything left.
    const std::size_t tail = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, tail);
    const std::string_view after = tail == std::string_view::npos ? std::string_view{} : rest.substr(tail);
    const std::size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
        // This also refuses "user:word@host", since "word@host" is not a number; "user@host" fails
        // in host() on the '@'.
        if (!port(authority.substr(colon + 1))) return false;
        authority = authority.substr(0, colon);
    }
    if (!host(authority)) return false;
    for (const char c : after)
        if (!path_character(c)) return false;
    return true;
}
