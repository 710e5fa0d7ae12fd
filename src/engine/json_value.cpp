#include "engine/json_value.h"

#include <cmath>
#include <set>

#include "engine/number_chars.h"

namespace engine {

class JsonParser {
public:
    JsonParser(std::string_view text, int max_depth) : s_(text), max_depth_(max_depth) {}

    bool document(JsonValue& out) {
        space();
        if (!value(out, 0)) return false;
        space();
        return at_ == s_.size() || fail("text after the value");
    }
    std::string error() const { return why_ + " at byte " + std::to_string(at_); }

private:
    bool fail(const char* why) {
        if (why_.empty()) why_ = why;
        return false;
    }
    void space() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }
    bool word(std::string_view w) {
        if (s_.substr(at_, w.size()) != w) return fail("an unknown word");
        at_ += w.size();
        return true;
    }

    bool value(JsonValue& v, int depth) {
        if (at_ >= s_.size()) return fail("the text ends where a value should be");
        switch (s_[at_]) {
            case '{': return object(v, depth + 1);
            case '[': return array(v, depth + 1);
            case '"': v.type_ = JsonValue::Type::string; return string(v.text_);
            case 't': v.type_ = JsonValue::Type::boolean, v.boolean_ = true; return word("true");
            case 'f': v.type_ = JsonValue::Type::boolean; return word("false");
            case 'n': return word("null");
            default: v.type_ = JsonValue::Type::number; return number(v.number_);
        }
    }

    bool object(JsonValue& v, int depth) {
        if (depth > max_depth_) return fail("nested too deep");
        v.type_ = JsonValue::Type::object;
        ++at_;
        space();
        if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
        std::set<std::string, std::less<>> keys;
        for (;;) {
            space();
            if (at_ >= s_.size() || s_[at_] != '"') return fail("a key should be here");
            std::string key;
            if (!string(key)) return false;
            // A key twice could be read either way by two readers; neither is taken.
            if (!keys.insert(key).second) return fail("a key comes twice");
            space();
            if (at_ >= s_.size() || s_[at_] != ':') return fail("a colon should be here");
            ++at_;
            space();
            v.members_.emplace_back(std::move(key), JsonValue{});
            if (!value(v.members_.back().second, depth)) return false;
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
            return fail("a comma or a closing brace should be here");
        }
    }

    bool array(JsonValue& v, int depth) {
        if (depth > max_depth_) return fail("nested too deep");
        v.type_ = JsonValue::Type::array;
        ++at_;
        space();
        if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
        for (;;) {
            space();
            v.items_.emplace_back();
            if (!value(v.items_.back(), depth)) return false;
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
            return fail("a comma or a closing bracket should be here");
        }
    }

    // JSON's number form only: no '+', no leading zeros, no "inf" or "nan", digits after a point.
    bool number(double& out) {
        const std::size_t start = at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            return at_ > from;
        };
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        if (at_ < s_.size() && s_[at_] == '0')
            ++at_;
        else if (!digits())
            return fail("a value should be here");
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            if (!digits()) return fail("digits should follow the point");
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (!digits()) return fail("digits should follow the exponent");
        }
        if (!read_number(s_.substr(start, at_ - start), out) || !std::isfinite(out))
            return fail("a number beyond a double's range");
        return true;
    }

    bool hex4(std::uint32_t& out) {
        if (s_.size() - at_ < 4) return fail("a \\u escape is cut short");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return fail("a \\u escape has a letter that is no hex digit");
        }
        return true;
    }

    static void put(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One UTF-8 character, copied as it stands: overlong forms, surrogates and anything past
    // U+10FFFF are refused, so a text read here is always valid UTF-8.
    bool character(std::string& out) {
        const auto b = static_cast<unsigned char>(s_[at_]);
        int more = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            out += s_[at_++];
            return true;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1, cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2, cp = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3, cp = b & 0x07u;
        } else {
            return fail("a byte that is no UTF-8");
        }
        if (s_.size() - at_ <= static_cast<std::size_t>(more)) return fail("a UTF-8 character is cut short");
        for (int i = 1; i <= more; ++i) {
            const auto c = static_cast<unsigned char>(s_[at_ + static_cast<std::size_t>(i)]);
            if ((c & 0xC0) != 0x80) return fail("a byte that is no UTF-8");
            cp = (cp << 6) | (c & 0x3Fu);
        }
        const bool overlong = (more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return fail("a byte that is no UTF-8");
        out.append(s_.substr(at_, static_cast<std::size_t>(more) + 1));
        at_ += static_cast<std::size_t>(more) + 1;
        return true;
    }

    bool string(std::string& out) {
        ++at_;
        for (;;) {
            if (at_ >= s_.size()) return fail("a text is not closed");
            const char c = s_[at_];
            if (c == '"') return ++at_, true;
            if (static_cast<unsigned char>(c) < 0x20) return fail("a control character inside a text");
            if (c != '\\') {
                if (!character(out)) return false;
                continue;
            }
            if (++at_ >= s_.size()) return fail("a text is not closed");
            const char e = s_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a lone low surrogate");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (s_.substr(at_, 2) != "\\u") return fail("a lone high surrogate");
                        at_ += 2;
                        if (!hex4(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return fail("a lone high surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    put(out, cp);
                    break;
                }
                default: return fail("an unknown escape");
            }
        }
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int max_depth_;
    std::string why_;
};

std::optional<JsonValue> JsonValue::parse(std::string_view text, std::string& error, int max_depth) {
    JsonValue v;
    JsonParser p(text, max_depth);
    if (!p.document(v)) {
        error = p.error();
        return std::nullopt;
    }
    return v;
}

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [k, v] : members_)
        if (k == key) return &v;
    return nullptr;
}

std::optional<std::int64_t> JsonValue::whole(std::int64_t low, std::int64_t high) const {
    if (type_ != Type::number || number_ != std::floor(number_)) return std::nullopt;
    if (number_ < static_cast<double>(low) || number_ > static_cast<double>(high)) return std::nullopt;
    return static_cast<std::int64_t>(number_);
}

}  // namespace engine
