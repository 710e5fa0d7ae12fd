/*
 * Hands an address that is_web_address() accepts to SDL, and prints a refused one in shortened,
 * plain form instead.
 */
#include "platform/sdl/sdl_browser.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/web_address.h"

namespace {
// The refused address on one line of plain characters, and not a screenful of it.
std::string printable(std::string_view url) {
    constexpr std::size_t kShown = 200;
    std::string s;
    for (const char c : url.substr(0, kShown)) s.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    if (url.size() > kShown) s += "...";
    return s;
}
}  // namespace

void SdlBrowser::open(std::string_view url) {
    if (!is_web_address(url)) {
        std::fprintf(stderr, "whisker-dash: not opening \"%s\": only https addresses are opened\n",
                     printable(url).c_str());
        return;
    }
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0)
        std::fprintf(stderr, "whisker-dash: cannot open %s (%s)\n", address.c_str(), SDL_GetError());
}
