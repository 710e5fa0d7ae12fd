#pragma once
#include "engine/services.h"

// Opens the game's links in a new tab, only plain https addresses; anything else is refused
// with one line on the console.
class WebBrowser : public engine::BrowserBackend {
public:
    void open(std::string_view url) override;
};
