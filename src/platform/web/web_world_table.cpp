/*
 * Turns each request into one call to the page, with the address put before the path.
 */
#include "platform/web/web_world_table.h"

#include <emscripten.h>

namespace {
EM_JS(void, page_world_request, (int id, const char* url, const char* body, int size, int post),
      { Module.wd.worldRequest(id, UTF8ToString(url), post ? UTF8ToString(body, size) : null); });
}  // namespace

void WebWorldTable::post(int id, std::string_view path, std::string_view body) {
    const std::string text(body);
    // The last argument marks a post, so even an empty body goes as text, where get() sends null.
    page_world_request(id, (address_ + std::string(path)).c_str(), text.c_str(), static_cast<int>(text.size()), 1);
}

void WebWorldTable::get(int id, std::string_view path) {
    page_world_request(id, (address_ + std::string(path)).c_str(), "", 0, 0);
}
