/*
 * Reads INI text into sections of keys, looks values up and changes them, and writes the text out
 * again. Parsing and setting both go through section and put, which add a name only when its index
 * lacks it, so each name stands once and in first-come order. The indexes hold positions in the
 * vectors, not pointers, so they stay right as the vectors grow. Comments and blank lines are not
 * stored, so they are gone from the text written back.
 */
#include "engine/ini.h"

#include <cmath>
#include <cstdlib>

#include "engine/number_chars.h"

namespace engine {

namespace {
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A carriage return is cut only at the end, where a CRLF file leaves one once the line is split at
// the line feed.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

Ini Ini::parse(std::string_view text) {
    Ini ini;
    // Points into the vector of sections, which may move when one is added; it stays good because
    // each header sets it anew from what section returns, and put adds only entries.
    Section* current = nullptr;
    // An editor may start a UTF-8 file with a byte-order mark; it is no part of the first line,
    // which would otherwise not read as the section header it is.
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        // A lone "[" fails the second test, so the line has at least two characters and the
        // subtraction below can't wrap.
        if (line.front() == '[' && line.back() == ']') {
            current = &ini.section(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first equals sign splits the line, so "a=b=c" gives key "a" and value "b=c". Keys
        // before the first header belong to no section and are dropped.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !current) continue;
        const std::string_view key = trim(line.substr(0, eq));
        if (key.empty()) continue;
        put(*current, key, std::string(trim(line.substr(eq + 1))));
    }
    return ini;
}

Ini::Section& Ini::section(std::string_view name) {
    if (const auto it = section_at_.find(name); it != section_at_.end()) return sections_[it->second];
    // The size before the push is the position the new section is about to take.
    section_at_.emplace(std::string(name), sections_.size());
    sections_.push_back({std::string(name), {}, {}});
    return sections_.back();
}

// A key given twice keeps its first place and its last value.
void Ini::put(Section& s, std::string_view key, std::string value) {
    if (const auto it = s.key_at.find(key); it != s.key_at.end()) {
        s.entries[it->second].value = std::move(value);
        return;
    }
    s.key_at.emplace(std::string(key), s.entries.size());
    s.entries.push_back({std::string(key), std::move(value)});
}

std::string Ini::text() const {
    std::string out;
    for (const Section& s : sections_) {
        out += '[';
        out += s.name;
        out += "]\n";
        for (const Entry& e : s.entries) {
            out += e.key;
            out += '=';
            out += e.value;
            out += '\n';
        }
    }
    return out;
}

std::optional<std::string> Ini::get(std::string_view section, std::string_view key) const {
    const auto sec = section_at_.find(section);
    if (sec == section_at_.end()) return std::nullopt;
    const Section& s = sections_[sec->second];
    const auto k = s.key_at.find(key);
    if (k == s.key_at.end()) return std::nullopt;
    return s.entries[k->second].value;
}

void Ini::set(std::string_view section_name, std::string_view key, std::string value) {
    put(section(section_name), key, std::move(value));
}

double Ini::number(std::string_view section, std::string_view key, double fallback) const {
    const auto v = get(section, key);
    if (!v) return fallback;
    std::string_view s = *v;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    double d = 0;
    // A value that is not a number, lies beyond a double's range (1e999) or is not finite (nan,
    // inf) reads as if it were missing.
    if (!read_number(s, d) || !std::isfinite(d)) return fallback;
    return d == 0 ? 0 : d;  // a "-0" by hand is 0, as the writer never signs a zero
}

std::string Ini::string(std::string_view section, std::string_view key, std::string_view fallback) const {
    const auto v = get(section, key);
    if (!v) return std::string(fallback);
    const std::string& s = *v;
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;  // written by hand, unquoted
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        // A backslash right before the closing quote has nothing to escape and is kept as it is:
        // in the four characters "a\" it stands at 2, and 2 + 2 is not below 4.
        if (c == '\\' && i + 2 < s.size()) {
            const char n = s[++i];
            // Any other escaped character stands for itself, which also covers the quote and the
            // backslash.
            c = n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
        }
        out += c;
    }
    return out;
}

void Ini::set_number(std::string_view section, std::string_view key, double v) {
    // number would treat a stored nan or inf as missing and return its fallback, so 0 is written
    // instead.
    if (!std::isfinite(v)) v = 0;
    // Negative zero compares equal to 0, so this drops its sign.
    if (v == 0) v = 0;
    set(section, key, shortest_text(v));
}

void Ini::set_string(std::string_view section, std::string_view key, std::string_view v) {
    // The quotes keep leading and trailing spaces from being trimmed when the text is parsed
    // again, and the escaped line breaks below keep the value on one line.
    std::string out = "\"";
    for (const char c : v) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    out += '"';
    set(section, key, std::move(out));
}

}  // namespace engine
