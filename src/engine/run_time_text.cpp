#include "engine/run_time_text.h"

#include "engine/font.h"
#include "engine/services.h"

namespace engine {

const TextLine& RunTimeText::line(const Font& f, std::string_view text) {
    std::string key = f.name;
    key += '\0';
    key += text;
    if (auto it = lines_.find(key); it != lines_.end()) return it->second;
    if (lines_.size() >= kKeptLines) lines_.clear();
    return lines_.emplace(std::move(key), shaper_.shape(f, text, pages_)).first->second;
}

}  // namespace engine
