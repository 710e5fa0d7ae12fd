#include "platform/web/web_storage.h"

#include <emscripten.h>

#include <string>

namespace {
// The page keeps a copy of the file at once, beside the flush to IndexedDB, which the browser may
// drop with the page (page.js).
EM_JS(void, page_keep_file, (const char* name, const char* text, int size),
      { Module.wd.keepFile(UTF8ToString(name), HEAPU8.subarray(text, text + size)); });
EM_JS(void, page_flush_files, (), { Module.wd.flushStorage(); });
}  // namespace

bool WebStorage::write(std::string_view name, std::string_view text) {
    const bool ok = files_.write(name, text);
    if (!ok) return ok;
    if (name == save_)
        page_keep_file(std::string(name).c_str(), text.data(), static_cast<int>(text.size()));
    else
        page_flush_files();
    return ok;
}
