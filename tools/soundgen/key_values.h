#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "curve.h"
#include "source_line.h"

namespace soundgen {

// The key=value words of a source line. Reads are range-checked, and finish() rejects keys nobody
// read, so a typo in a recipe stops the build instead of silently using a default.
class KeyValues {
public:
    // Words before `first` (the line's keyword and name) are not key=value pairs.
    KeyValues(const SourceLine& line, std::size_t first);

    bool has(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    double number(std::string_view key, double fallback, double lo, double hi) const;
    int integer(std::string_view key, int fallback, int lo, int hi) const;
    bool flag(std::string_view key) const;  // "key=1" or "key=0"
    Curve curve(std::string_view key, double fallback, Curve::Interp interp) const;
    // Colon-separated numbers such as "0.12:0.4:0.3"; exactly `count` of them.
    std::vector<double> numbers(std::string_view key, std::size_t count) const;

    void finish() const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    const std::string* find(std::string_view key) const;
    double checked(std::string_view key, const std::string& text, double lo, double hi) const;

    std::map<std::string, std::string, std::less<>> values_;
    mutable std::set<std::string, std::less<>> read_;
    std::string where_;
};

}  // namespace soundgen
