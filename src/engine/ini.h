#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// An INI document in memory: sections of key = value lines, kept in the order they came, so a
// write that sets some keys leaves every other section and key as it was.
class Ini {
public:
    // Reads INI text, after a UTF-8 byte-order mark if it starts with one. Lines that are neither a
    // section, a key nor a comment are skipped.
    static Ini parse(std::string_view text);
    std::string text() const;

    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);

    // Values as the game stores them: numbers as the shortest decimal that reads back exactly,
    // texts in double quotes with \" \\ \n \r \t escapes, so any text survives a round trip.
    double number(std::string_view section, std::string_view key, double fallback) const;
    std::string string(std::string_view section, std::string_view key, std::string_view fallback) const;
    void set_number(std::string_view section, std::string_view key, double v);
    void set_string(std::string_view section, std::string_view key, std::string_view v);

    struct Entry {
        std::string key, value;
    };
    // Names are found through hashes: a file with a great many sections or keys, however it came
    // about, must not make each lookup a walk through all of them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        Index key_at;  // where each key stands in `entries`
    };
    // Every section once, in the order it first came, with each key once and its last value:
    // what a tool that compares our reading of a file with another reader's sees.
    const std::vector<Section>& sections() const { return sections_; }

private:
    Section& section(std::string_view name);
    static void put(Section& s, std::string_view key, std::string value);
    std::vector<Section> sections_;
    Index section_at_;
};

}  // namespace engine
