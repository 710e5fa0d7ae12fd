#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/web_page.h"
#include "platform/world_address.h"

// The page starts the program once the assets are in and the save folder is read, with what
// its address asked for (see page.js): "--seed N", "--bot", "--room NAME" and "--frames N"; the
// density of the art it fetched for its screen ("--density D"); and the world table's server its
// page names ("--world ADDRESS").
int main(int argc, char** argv) {
    WebPage::Setup setup;
    setup.seed = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--bot") setup.bot = true;
        if (a == "--seed" && i + 1 < argc) setup.seed = std::strtoull(argv[++i], nullptr, 10);
        if (a == "--room" && i + 1 < argc) setup.room = argv[++i];
        if (a == "--frames" && i + 1 < argc) setup.frames = std::strtoll(argv[++i], nullptr, 10);
        if (a == "--density" && i + 1 < argc) setup.density = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        if (a == "--world" && i + 1 < argc) {
            setup.world = world_server_address(argv[++i]);
            if (setup.world.empty())
                std::fprintf(stderr,
                             "whisker-dash: the page's world table address is neither https nor http on this "
                             "machine: the world table is not asked\n");
        }
    }
    static WebPage page;
    std::string error;
    if (!page.start(setup, error)) {
        std::fprintf(stderr, "whisker-dash: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

extern "C" {
// The page's answer to a dialog overlay.
EMSCRIPTEN_KEEPALIVE void wd_dialog_answer(int id, int ok, const char* text) {
    WebPage::the().answer(id, ok != 0, text ? text : "");
}
// The world table's server answered request `id` (status 0: no answer came).
EMSCRIPTEN_KEEPALIVE void wd_world_answer(int id, int status, const char* body) {
    WebPage::the().world_answer(id, status, body ? body : "");
}
// The browser's back gesture: the game's back key.
EMSCRIPTEN_KEEPALIVE void wd_back() { WebPage::the().back(); }
// The page goes out of sight, where a phone may end it at any moment: the game saves.
EMSCRIPTEN_KEEPALIVE void wd_save_now() { WebPage::the().save_now(); }
// The page's visible area may have changed: the display follows it.
EMSCRIPTEN_KEEPALIVE void wd_follow_display() { WebPage::the().follow_display(); }
// The browser is idle for `ms` more: 1 when a picture was decoded ahead in it.
EMSCRIPTEN_KEEPALIVE int wd_decode_ahead(double ms) { return WebPage::the().decode_ahead(ms) ? 1 : 0; }
}
