/*
 * Reads the world server's answers: the table's rows, newly issued seeds and a run's rank. Each
 * reader parses the body and gives nothing when a part it needs is absent or of the wrong kind, so
 * the client handles such a body as it does a failed request.
 */
#include "online/world_rows.h"

#include "engine/json_value.h"

namespace {
using engine::JsonValue;
constexpr std::int64_t kMost = 1LL << 53;

// A missing key and a value outside 0 to 2^53 - 1 both come back as nothing.
std::optional<std::int64_t> whole(const JsonValue& object, const char* key) {
    const JsonValue* v = object.find(key);
    return v ? v->whole(0, kMost - 1) : std::nullopt;
}
}  // namespace

std::optional<std::vector<WorldRow>> read_world_rows(std::string_view body) {
    std::string why;
    const auto json = JsonValue::parse(body, why);
    if (!json || !json->is(JsonValue::Type::array)) return std::nullopt;
    std::vector<WorldRow> rows;
    for (const JsonValue& item : json->items()) {
        const JsonValue* name = item.find("name");
        const auto rank = whole(item, "rank"), points = whole(item, "points"), seconds = whole(item, "seconds");
        // One bad row voids the whole list, so a table is never shown with rows left out.
        if (!name || !name->is(JsonValue::Type::string) || !rank || !points || !seconds) return std::nullopt;
        rows.push_back({*rank, name->text(), *points, *seconds});
    }
    return rows;
}

std::optional<std::vector<std::uint64_t>> read_issued_seeds(std::string_view body) {
    std::string why;
    const auto json = JsonValue::parse(body, why);
    const JsonValue* seeds = json ? json->find("seeds") : nullptr;
    if (!seeds || !seeds->is(JsonValue::Type::array)) return std::nullopt;
    std::vector<std::uint64_t> out;
    for (const JsonValue& s : seeds->items()) {
        // Zero is turned down here, though ranks and figures may be zero: the client's last seed
        // is 0 when no run was seeded.
        const auto v = s.whole(1, kMost - 1);
        if (!v) return std::nullopt;
        out.push_back(static_cast<std::uint64_t>(*v));
    }
    return out;
}

std::optional<std::int64_t> read_world_rank(std::string_view body) {
    std::string why;
    const auto json = JsonValue::parse(body, why);
    return json ? whole(*json, "rank") : std::nullopt;
}
