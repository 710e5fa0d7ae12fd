#include "platform/file_storage.h"

#include <cstdio>
#include <fstream>
#include <sstream>

std::string FileStorage::path(std::string_view name) const {
    std::string p = folder_;
    if (!p.empty() && p.back() != '/') p += '/';
    return p + std::string(name);
}

std::optional<std::string> FileStorage::read(std::string_view name) {
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileStorage::write(std::string_view name, std::string_view text) {
    const std::string target = path(name), temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
