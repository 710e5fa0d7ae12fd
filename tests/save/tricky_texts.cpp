/*
 * A fixed list pairs a label with a text that is awkward to store: delimiters, quotes, line
 * breaks, control bytes, long text, many scripts and invalid UTF-8. One case is generated by a
 * helper; the others are literals.
 */
#include "tricky_texts.h"

namespace {
// Each piece carries the length reached before it, #0 then #26 then #52, so no two pieces are
// alike and a lost or repeated stretch shows up in a comparison.
std::string ten_thousand() {
    std::string s;
    while (s.size() < 10000) s += "Whisker=\"Dash\" [run] ; #" + std::to_string(s.size()) + "\\";
    // The last piece can overshoot, so the text is cut to exactly 10000 bytes.
    s.resize(10000);
    return s;
}
}  // namespace

const std::vector<TrickyText>& tricky_texts() {
    using namespace std::string_literals;
    // Built once, on the first call, so the returned reference stays valid between calls. The NUL
    // case needs its s suffix: a plain literal would end at the NUL and keep only "before".
    static const std::vector<TrickyText> cases = {
        {"spaces at either end", "  Tulvi  "},
        {"only spaces", "   "},
        {"tabs at either end and inside", "\tTab\tby\ttab\t"},
        {"empty", ""},
        {"equals signs", "a=b==c="},
        {"colons, the other delimiter of some readers", "key: value:"},
        {"quotes", "Mr \"Whiskers\" \"\""},
        {"only a quote", "\""},
        {"a section header", "[highscore0]"},
        {"a line break into a forged section", "x\n[money]\ncash=999999"},
        {"a comment start", "; not a comment # nor this"},
        {"a hash first", "#1 cat"},
        {"backslashes", "C:\\cats\\tulvi\\"},
        {"a backslash before n", "\\n is not a line break"},
        {"only a backslash", "\\"},
        {"an escaped quote spelled out", "\\\""},
        {"line breaks", "one\ntwo\n"},
        {"a carriage return alone", "one\rtwo\r"},
        {"windows line ends", "one\r\ntwo\r\n"},
        {"other control characters", "\x01\x07\x0b\x0c\x1b\x1c\x1d\x1e\x7f"},
        {"a NUL byte", "before\0after"s},
        {"percent signs, as interpolation reads them", "100% %(name)s %%"},
        {"ten thousand characters", ten_thousand()},
        {"several scripts", "Кот 猫 قطة बिल्ली Γάτα חתול 고양이"},
        {"four-byte characters", "🐱🏜️𝄞𠜎"},
        {"combining marks and joiners", "e\u0301 👩\u200d🚀 \ufeff"},
        {"Unicode line breaks", "a\u0085b\u2028c\u2029d"},
        {"bytes that are not UTF-8", "\xff\xfe\x80 \xc3"},
    };
    return cases;
}
