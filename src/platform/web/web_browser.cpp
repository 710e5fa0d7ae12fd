/*
 * Passes an address on to the page once is_web_address has accepted it.
 */
#include "platform/web/web_browser.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/web_address.h"

namespace {
EM_JS(void, page_open, (const char* url), { Module.wd.openAddress(UTF8ToString(url)); });
}  // namespace

void WebBrowser::open(std::string_view url) {
    if (!is_web_address(url)) {
        std::fprintf(stderr, "whisker-dash: not opening an address: only https addresses are opened\n");
        return;
    }
    // A string_view need not end in a zero byte, which UTF8ToString relies on.
    page_open(std::string(url).c_str());
}
