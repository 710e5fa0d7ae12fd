#pragma once
#include <string>

#include "engine/storage.h"

// Files in one folder. A write goes to a temporary file first and replaces the old one only
// once it is complete, so a crash mid-write never leaves a torn save.
class FileStorage : public engine::Storage {
public:
    explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(std::string_view name) override;
    bool write(std::string_view name, std::string_view text) override;

private:
    std::string path(std::string_view name) const;
    std::string folder_;
};
