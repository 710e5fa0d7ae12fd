#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the game's files live (the per-user data folder on a desktop). Names are plain file
// names chosen by the game, never paths from outside.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Stores the whole file; false when it could not be written.
    virtual bool write(std::string_view name, std::string_view text) = 0;
};

}  // namespace engine
