/*
 * Turns the command line into an exit code: 2 with the error and usage on stderr, 0 after help or
 * version, otherwise whatever the chosen front end returns.
 */
#include <cstdio>

#include "app/front_ends.h"
#include "app/options.h"

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "whisker-dash: %s\n%s", error.c_str(), usage());
        return 2;
    }
    if (options.help) {
        std::fputs(help(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("whisker-dash %s\n", WD_VERSION);
        return 0;
    }
    return options.headless ? run_headless(options) : run_desktop(options);
}
