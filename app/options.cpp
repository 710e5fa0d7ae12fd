/*
 * Turns the command line into an Options value and holds the two texts that describe it. The
 * parser walks argv once from left to right and writes straight into the caller's Options, so
 * whatever no argument names keeps the default it came with. It stops at the first bad argument
 * with one line in `error`, and `out` may then be half filled. Rules that need several options
 * together are checked after the loop. An option given twice keeps its later value, while
 * screenshots add up.
 */
#include "app/options.h"

#include <string_view>

#include "platform/display_size.h"

const char* usage() {
    return "usage: whisker-dash [--headless] [--frames N] [--seed S] [--display WxH] [--large-screen] [--bot]\n"
           "                    [--save-dir DIR] [--room NAME] [--screenshot FILE[@F]]... [--input FILE]\n"
           "                    [--dump FILE] [--trace FILE] [--record FILE] [--renderer software|auto]\n"
           "                    [--assets DIR] [--stats FILE] [--help] [--version]\n";
}

// The defaults named here are only text: the 1280x720 really comes from the initial values in
// Options, so a changed default has to be changed in both places.
const char* help() {
    return "Whisker Dash: a cat runs through the desert; a touch jumps, holding it keeps the jump high.\n"
           "With no options the game opens its window. Options:\n"
           "  --headless             run with no window and no sound, as fast as the machine allows; needs --frames\n"
           "  --frames N             run frames 0 to N-1 (frame 0 is the boot room's), then exit 0\n"
           "  --seed S               the random seed (headless 1 unless given; the window takes one from the clock)\n"
           "  --display WxH          the display size the game sees (default 1280x720)\n"
           "  --large-screen         report the large-screen device class, as a tablet would\n"
           "  --bot                  the game plays itself from the start, through the first touch point\n"
           "  --save-dir DIR         where Save.ini lives, made if missing (default: the per-user data folder)\n"
           "  --room NAME            boot moves on to NAME instead of the title (a test aid)\n"
           "  --screenshot FILE[@F]  write a PNG of frame F (default the last) at the display size; repeatable\n"
           "  --input FILE           apply an input script: one event per line, \"F event ...\" (see the README)\n"
           "  --dump FILE            write the whole state after the last frame as one JSON object\n"
           "  --trace FILE           write one JSON line per instance created or removed and per service call\n"
           "  --record FILE          (window) write the seed and every input as an input script, to replay headless\n"
           "  --renderer software|auto  show frames straight on the window surface (default) or through SDL's renderer\n"
           "  --assets DIR           where the generated art, fonts and sounds are (default: next to the binary)\n"
           "  --stats FILE           (window) write per-frame timings, for the benchmarks\n"
           "  --help                 print this and exit\n"
           "  --version              print the version and exit\n";
}

bool parse_options(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Takes the argument after the option and moves `i` on to it, so that the loop doesn't
        // read it as an option too. Whatever stands there is taken, even with dashes in front:
        // `--room --bot` sets the room to "--bot". The view points into argv.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--large-screen") {
            o.large_screen = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--frames") {
            std::int64_t n = 0;
            if (!value(v)) return false;
            // The comma operator sets `error` first and then gives false as the value returned;
            // the other one-line refusals work the same way.
            if (!read_whole(v, n) || n < 0) return error = "--frames takes a whole number of frames, 0 or more", false;
            o.frames = n;
        } else if (a == "--seed") {
            std::int64_t n = 0;
            if (!value(v)) return false;
            if (!read_whole(v, n) || n < 0) return error = "--seed takes a whole number, 0 or more", false;
            // n is not negative here, so the cast keeps its value. Without --seed the optional
            // stays empty, which a caller can tell from seed 0.
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--display") {
            if (!value(v)) return false;
            if (!read_display_size(v, o.display_w, o.display_h))
                return error = "--display takes WIDTHxHEIGHT, each 1 to 16384, such as 1280x720", false;
            o.display_given = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            Screenshot s;
            const auto at = v.rfind('@');
            if (at != std::string_view::npos) {
                if (!read_whole(v.substr(at + 1), s.frame) || s.frame < 0)
                    return error = "--screenshot takes FILE or FILE@FRAME", false;
                v = v.substr(0, at);
            }
            if (v.empty()) return error = "--screenshot needs a file name", false;
            s.file = std::string(v);
            o.screenshots.push_back(std::move(s));
        } else if (a == "--save-dir" || a == "--room" || a == "--input" || a == "--dump" || a == "--trace" ||
                   a == "--record" || a == "--renderer" || a == "--assets" || a == "--stats") {
            if (!value(v)) return false;
            if (v.empty()) return error = std::string(a) + " needs a value", false;
            // --renderer is what is left when no other name matches, so an option added to the
            // condition above needs a branch here too, or its value would land in `renderer`.
            std::string& dst = a == "--save-dir" ? o.save_dir
                               : a == "--room"   ? o.room
                               : a == "--input"  ? o.input
                               : a == "--dump"   ? o.dump
                               : a == "--trace"  ? o.trace
                               : a == "--record" ? o.record
                               : a == "--assets" ? o.assets
                               : a == "--stats"  ? o.stats
                                                 : o.renderer;
            dst = std::string(v);
            if (a == "--renderer" && o.renderer != "software" && o.renderer != "auto")
                return error = "--renderer takes software or auto", false;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // Asking for help or the version skips the check below, so `--headless --help` is accepted.
    if (o.help || o.version) return true;
    // Tests whether --frames was given, not its number: `--frames 0` passes.
    if (o.headless && !o.frames) return error = "--headless needs --frames N", false;
    return true;
}
