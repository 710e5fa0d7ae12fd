#pragma once
#include <string>

// The advertising network's ids: settings, not code. They can be overridden from the
// environment (WHISKER_AD_APP_ID, WHISKER_AD_TITLE_UNIT, WHISKER_AD_RESULTS_UNIT).
struct AdSettings {
    std::string app_id, title_unit, results_unit;
    static AdSettings load();
};
