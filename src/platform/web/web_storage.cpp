/*
 * Writes through to the folder's files, and asks the page to flush only when that write succeeded.
 */
#include "platform/web/web_storage.h"

#include <emscripten.h>

namespace {
EM_JS(void, page_flush_storage, (), { Module.wd.flushStorage(); });
}  // namespace

bool WebStorage::write(std::string_view name, std::string_view text) {
    const bool ok = files_.write(name, text);
    if (ok) page_flush_storage();
    return ok;
}
