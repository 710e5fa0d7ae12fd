#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An input script: one event per line, "F event ...", applied at frame F.
//   F down X Y | F move X Y | F up | F back         the first touch point and the back key
//   F answer yes|no | F text ok TEXT | F text cancel  replies to the open dialog of that kind
//   F resize WxH                                    the display changes size
//   F seed S                                        the session's seed (a recording's first line)
//   F bot on | F bot off                            the game plays itself from frame F, or stops
//   F ad loaded W H                                 a banner of W x H display pixels has loaded
//   F return                                        the window or page is back in sight
//   F world STATUS BODY                             the world table's server answers the oldest
//                                                   request still waiting (status 0: no answer)
// Blank lines and lines starting with '#' are skipped.
struct InputEvent {
    enum class Type {
        down,
        move,
        up,
        back,
        answer,
        text_ok,
        text_cancel,
        resize,
        seed,
        bot,
        ad_loaded,
        returned,
        world
    };
    std::int64_t frame = 0;
    Type type = Type::down;
    double x = 0, y = 0;
    bool yes = false;           // answer yes; bot on
    std::string text;           // a text answer; the world table's answer
    int status = 0;             // the world table's HTTP status
    int width = 0, height = 0;  // resize
    double ad_w = 0, ad_h = 0;  // ad loaded
    std::uint64_t seed = 0;
};

// Parses a whole script; on the first bad line returns false with "line N: why" in `error`.
// Events come back ordered by frame, keeping the script's order within a frame.
bool parse_input_script(std::string_view text, std::vector<InputEvent>& out, std::string& error);

// Writes one event in the script's form (no newline).
std::string format_event(const InputEvent& e);
