/*
 * Turns script text into events ordered by frame, and single events back into lines. Parsing takes
 * words off the front of a shrinking view of the line, so the order of the reads is the order of
 * the arguments. Each event kind reads its own arguments, and shared checks after the chain reject
 * bad values and leftover words. A new kind needs a branch in the parser and a case in the
 * formatter that agree.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/number_chars.h"
#include "platform/display_size.h"

namespace {
constexpr double kMaxCoordinate = 1e6;

// Takes the word off `s` but leaves the separator after it, which rest_of_line relies on. At the
// end of the line the result is empty, and that is how a missing argument shows.
std::string_view next_word(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    std::size_t n = 0;
    while (n < s.size() && s[n] != ' ' && s[n] != '\t') ++n;
    std::string_view w = s.substr(0, n);
    s.remove_prefix(n);
    return w;
}

bool real(std::string_view w, double& v) {
    if (w.empty()) return false;
    // The finite test turns away NaN and infinities, should the reader yield them; the bound is
    // inclusive on both sides of zero.
    return engine::read_number(w, v) && std::isfinite(v) && std::abs(v) <= kMaxCoordinate;
}

std::string number(double v) { return engine::shortest_text(v); }

// The rest of the line after one separating space, spaces kept.
std::string rest_of_line(std::string_view& rest) {
    // Only one separator goes: after "text ok" with two spaces before "hi", the text is " hi".
    if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    std::string text(rest);
    // Emptied so that the parser's check for leftover words passes, whatever the text held.
    rest = {};
    return text;
}

constexpr std::int64_t kMostStatus = 999;
}  // namespace

// On failure `out` still holds the events before the bad line, unsorted. Empty input succeeds with
// no events.
bool parse_input_script(std::string_view text, std::vector<InputEvent>& out, std::string& error) {
    out.clear();
    int line_no = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Without a newline the line is all that remains, and emptying `text` ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++line_no;
        // A CRLF ending would otherwise leave '\r' stuck to the last word or to the free text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        const std::string_view first = next_word(rest);
        if (first.empty() || first.front() == '#') continue;
        auto fail = [&](const char* why) {
            error = "line " + std::to_string(line_no) + ": " + why + ": " + std::string(line);
            return false;
        };
        InputEvent e;
        if (!read_whole(first, e.frame) || e.frame < 0) return fail("a frame number must come first");
        const std::string_view ev = next_word(rest);
        bool ok = true;
        if (ev == "down" || ev == "move") {
            e.type = ev == "down" ? InputEvent::Type::down : InputEvent::Type::move;
            // && runs left to right, so x is read before y, and a bad x stops the reading there.
            ok = real(next_word(rest), e.x) && real(next_word(rest), e.y);
        } else if (ev == "up") {
            e.type = InputEvent::Type::up;
        } else if (ev == "back") {
            e.type = InputEvent::Type::back;
        } else if (ev == "answer") {
            e.type = InputEvent::Type::answer;
            const std::string_view a = next_word(rest);
            ok = a == "yes" || a == "no";
            e.yes = a == "yes";
        } else if (ev == "text") {
            const std::string_view s = next_word(rest);
            if (s == "ok") {
                e.type = InputEvent::Type::text_ok;
                e.text = rest_of_line(rest);
            } else if (s == "cancel") {
                e.type = InputEvent::Type::text_cancel;
            } else {
                ok = false;
            }
        } else if (ev == "resize") {
            e.type = InputEvent::Type::resize;
            ok = read_display_size(next_word(rest), e.width, e.height);
        } else if (ev == "bot") {
            e.type = InputEvent::Type::bot;
            const std::string_view a = next_word(rest);
            ok = a == "on" || a == "off";
            e.yes = a == "on";
        } else if (ev == "ad") {
            e.type = InputEvent::Type::ad_loaded;
            ok = next_word(rest) == "loaded" && real(next_word(rest), e.ad_w) && real(next_word(rest), e.ad_h);
        } else if (ev == "return") {
            e.type = InputEvent::Type::returned;
        } else if (ev == "world") {
            e.type = InputEvent::Type::world;
            std::int64_t status = -1;
            // The range is checked at 64 bits, before the narrowing to int below could change the
            // value.
            ok = read_whole(next_word(rest), status) && status >= 0 && status <= kMostStatus;
            e.status = static_cast<int>(status);
            e.text = rest_of_line(rest);
        } else if (ev == "seed") {
            e.type = InputEvent::Type::seed;
            std::int64_t s = 0;
            ok = read_whole(next_word(rest), s) && s >= 0;
            // Read as signed, so a seed runs from 0 to 2^63 - 1 and the cast keeps its value.
            e.seed = static_cast<std::uint64_t>(s);
        } else {
            return fail("unknown event");
        }
        if (!ok) return fail("bad arguments");
        if (!next_word(rest).empty()) return fail("unexpected text after the event");
        out.push_back(std::move(e));
    }
    // Stable, because events of one frame must keep their script order: a down and an up both at
    // frame 5 stay in that order even when a line for frame 3 follows them.
    std::stable_sort(out.begin(), out.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return true;
}

std::string format_event(const InputEvent& e) {
    std::string s = std::to_string(e.frame) + " ";
    switch (e.type) {
        case InputEvent::Type::down: return s + "down " + number(e.x) + " " + number(e.y);
        case InputEvent::Type::move: return s + "move " + number(e.x) + " " + number(e.y);
        case InputEvent::Type::up: return s + "up";
        case InputEvent::Type::back: return s + "back";
        case InputEvent::Type::answer: return s + (e.yes ? "answer yes" : "answer no");
        // With empty text the line ends in a space, which the parser drops, giving empty text
        // again.
        case InputEvent::Type::text_ok: return s + "text ok " + e.text;
        case InputEvent::Type::text_cancel: return s + "text cancel";
        case InputEvent::Type::resize: return s + "resize " + std::to_string(e.width) + "x" + std::to_string(e.height);
        case InputEvent::Type::seed: return s + "seed " + std::to_string(e.seed);
        case InputEvent::Type::bot: return s + (e.yes ? "bot on" : "bot off");
        case InputEvent::Type::ad_loaded: return s + "ad loaded " + number(e.ad_w) + " " + number(e.ad_h);
        case InputEvent::Type::returned: return s + "return";
        case InputEvent::Type::world:
            // The separator is written only with a body: status 200 and body "a b" at frame 12
            // give "12 world 200 a b".
            return s + "world " + std::to_string(e.status) + (e.text.empty() ? "" : " " + e.text);
    }
    // Reached only by a type value outside the enumerators, since the switch returns for each of
    // them.
    return s;
}
