/*
 * Takes each advertising id from its environment variable, or from a built-in default when the
 * variable is unset or empty.
 */
#include "screens/ad_settings.h"

#include <cstdlib>

namespace {
std::string setting(const char* env, const char* fallback) {
    const char* v = std::getenv(env);
    return v && *v ? v : fallback;
}
}  // namespace

AdSettings AdSettings::load() {
    return {setting("WHISKER_AD_APP_ID", "whisker-dash-app"), setting("WHISKER_AD_TITLE_UNIT", "whisker-dash-title"),
            setting("WHISKER_AD_RESULTS_UNIT", "whisker-dash-results")};
}
