/*
 * Writes JSON straight into one growing string, with no tree in between. Keys, values and
 * container openings first pass through separate(), which settles the comma from a stack of one
 * flag per open container and from whether a key was just written. Nesting is not checked, so
 * callers must pair begin with end and give each object member a key.
 */
#include "engine/json.h"

#include <charconv>
#include <cmath>

#include "engine/number_chars.h"

namespace engine {

void Json::separate() {
    // A value right after its key takes no comma: in {"a":1,"b":2} key("b") writes it, and
    // value(2) only clears the flag.
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

Json& Json::begin_object() {
    separate();
    out_ += '{';
    first_.push_back(true);
    return *this;
}
Json& Json::end_object() {
    out_ += '}';
    // Needs an open container: pop_back on an empty vector is undefined.
    first_.pop_back();
    return *this;
}
Json& Json::begin_array() {
    separate();
    out_ += '[';
    first_.push_back(true);
    return *this;
}
Json& Json::end_array() {
    out_ += ']';
    first_.pop_back();
    return *this;
}
Json& Json::key(std::string_view name) {
    separate();
    quote(name);
    out_ += ':';
    after_key_ = true;
    return *this;
}

Json& Json::value(double v) {
    separate();
    // JSON has no text for infinity or NaN.
    if (!std::isfinite(v)) {
        out_ += "null";
        return *this;
    }
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    // Whole numbers as integers ("100000", not "1e+05"), anything else in its shortest form.
    const bool whole = std::abs(v) < 9007199254740992.0 && v == std::floor(v);
    // The 2^53 bound also keeps the cast to long long in range.
    if (whole) {
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        out_.append(buf, res.ptr);
    } else {
        out_ += shortest_text(v);
    }
    return *this;
}

Json& Json::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
    return *this;
}

Json& Json::raw(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

Json& Json::null() {
    separate();
    out_ += "null";
    return *this;
}

Json& Json::value(std::string_view s) {
    separate();
    quote(s);
    return *this;
}

void Json::quote(std::string_view s) {
    out_ += '"';
    for (const char ch : s) {
        // Where char is signed, UTF-8 bytes would be negative and fall into the control-character
        // branch below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out_ += "\\u00";
                    out_ += hex[c >> 4];
                    out_ += hex[c & 15];
                } else {
                    out_ += ch;
                }
        }
    }
    out_ += '"';
}

void Json::clear() {
    out_.clear();
    first_.clear();
    after_key_ = false;
}

}  // namespace engine
