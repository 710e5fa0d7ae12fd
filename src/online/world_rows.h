#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A row of the world table as the server lists it (GET /api/top).
struct WorldRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t points = 0, seconds = 0;
};

// The rows of the server's answer, best first; none when it is not a list of rows.
std::optional<std::vector<WorldRow>> read_world_rows(std::string_view body);
// The seeds of an answer to POST /api/seeds, or none.
std::optional<std::vector<std::uint64_t>> read_issued_seeds(std::string_view body);
// The world rank of an answer to POST /api/runs that kept the run, or none.
std::optional<std::int64_t> read_world_rank(std::string_view body);
