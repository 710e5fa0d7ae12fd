/*
 * Splits a line's words into unique key=value pairs and hands the values out converted and
 * checked. The getters go through find(), which records each key it finds, and finish() reports
 * the keys never recorded, so it belongs after the last read. Errors leave through fail(), which
 * puts the line's location in front.
 */
#include "key_values.h"

#include <cmath>
#include <stdexcept>

#include "number.h"

namespace soundgen {

KeyValues::KeyValues(const SourceLine& line, std::size_t first) : where_(line.where) {
    for (std::size_t i = first; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        std::size_t eq = word.find('=');
        // Both sides must be non-empty, so "f=" and "=3" are refused. Only the first '=' splits,
        // so a value may contain another.
        if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
            fail("expected key=value, got '" + word + "'");
        }
        if (!values_.emplace(word.substr(0, eq), word.substr(eq + 1)).second) {
            fail("key '" + word.substr(0, eq) + "' given twice");
        }
    }
}

const std::string* KeyValues::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    read_.insert(it->first);
    return &it->second;
}

// Does not count as a read: a key that is only tested here is still unknown to finish().
bool KeyValues::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string KeyValues::text(std::string_view key, std::string_view fallback) const {
    const std::string* value = find(key);
    return value ? *value : std::string(fallback);
}

double KeyValues::checked(std::string_view key, const std::string& text, double lo, double hi) const {
    double value = 0.0;
    try {
        value = parseNumber(text);
    } catch (const std::invalid_argument& e) {
        // Rethrown through fail() so that the message gains the line's location.
        fail(std::string(key) + ": " + e.what());
    }
    if (value < lo || value > hi) {
        fail(std::string(key) + "=" + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    return value;
}

double KeyValues::number(std::string_view key, double fallback, double lo, double hi) const {
    const std::string* value = find(key);
    // The fallback is returned as it is, without the range check.
    return value ? checked(key, *value, lo, hi) : fallback;
}

int KeyValues::integer(std::string_view key, int fallback, int lo, int hi) const {
    double value = number(key, fallback, lo, hi);
    // 2.5 passes a range of 1 to 99 and is stopped here. The int bounds on a given value also make
    // sure that it fits the cast.
    if (value != std::floor(value)) fail(std::string(key) + " must be a whole number");
    return static_cast<int>(value);
}

bool KeyValues::flag(std::string_view key) const { return integer(key, 0, 0, 1) == 1; }

Curve KeyValues::curve(std::string_view key, double fallback, Curve::Interp interp) const {
    const std::string* value = find(key);
    if (!value) return Curve::constant(fallback);
    try {
        return Curve::parse(*value, interp);
    } catch (const std::invalid_argument& e) {
        fail(std::string(key) + ": " + e.what());
    }
}

std::vector<double> KeyValues::numbers(std::string_view key, std::size_t count) const {
    const std::string* value = find(key);
    // There is no fallback, so callers test has() first when the key is optional.
    if (!value) fail("missing " + std::string(key));
    std::vector<double> result;
    std::size_t begin = 0;
    // With <=, a trailing ':' yields one more, empty part for parseNumber instead of being
    // ignored.
    while (begin <= value->size()) {
        std::size_t end = value->find(':', begin);
        if (end == std::string::npos) end = value->size();
        // The bounds are only a wide outer limit; callers check the range of each position
        // themselves.
        result.push_back(checked(key, value->substr(begin, end - begin), -1e9, 1e9));
        begin = end + 1;
    }
    if (result.size() != count) {
        fail(std::string(key) + " needs " + std::to_string(count) + " values separated by ':'");
    }
    return result;
}

void KeyValues::finish() const {
    for (const auto& [key, value] : values_) {
        if (!read_.contains(key)) fail("unknown key '" + key + "'");
    }
}

void KeyValues::fail(std::string_view message) const { throw std::runtime_error(where_ + ": " + std::string(message)); }

}  // namespace soundgen
