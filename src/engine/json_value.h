#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A JSON document read whole, for texts that come from outside (a run sent to the world
// server, its answer): strict RFC 8259 with limits, so that a hostile text costs no more than
// its size. The writer beside it (json.h) streams; this only reads.
class JsonValue {
public:
    enum class Type { null, boolean, number, string, array, object };

    // The whole text as one value; none, with `error` saying where and why, for anything that is
    // not exactly one JSON value (trailing text, bad UTF-8, a key twice in one object, nesting
    // deeper than `max_depth`).
    static std::optional<JsonValue> parse(std::string_view text, std::string& error, int max_depth = 16);

    Type type() const { return type_; }
    bool is(Type t) const { return type_ == t; }
    bool boolean() const { return boolean_; }
    double number() const { return number_; }
    const std::string& text() const { return text_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
    // The member under `key` of an object, or none (also for a value that is no object).
    const JsonValue* find(std::string_view key) const;

    // A number that is a whole number from `low` to `high`, or none.
    std::optional<std::int64_t> whole(std::int64_t low, std::int64_t high) const;

private:
    friend class JsonParser;
    Type type_ = Type::null;
    bool boolean_ = false;
    double number_ = 0;
    std::string text_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

}  // namespace engine
