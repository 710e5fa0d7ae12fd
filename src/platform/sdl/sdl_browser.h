#pragma once
#include "engine/services.h"

// Links the game opens, in the system's browser through SDL (which starts it without a shell).
// Only an https address goes out; anything else is refused with one line on stderr.
class SdlBrowser : public engine::BrowserBackend {
public:
    void open(std::string_view url) override;
};
