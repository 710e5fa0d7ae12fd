#include "engine/atlas.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace engine {

namespace {
// The first sprite number handed out to sprites the manifest leaves unnumbered; the numbers
// the save file stores lie below it.
constexpr int kFreeNumbers = 1000;
// Far beyond any art's density; it keeps a damaged manifest from asking for vast images.
constexpr int kMaxDensity = 16;

// The words of one record, read in place: a manifest has thousands of records, and a string
// stream made for each was most of the page's start-up.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}
    Words& operator>>(std::string& w) {
        std::string_view v;
        if (next(v)) w.assign(v);
        return *this;
    }
    // A number is a whole word of digits, with a minus sign at most.
    Words& operator>>(int& n) { return number(n); }
    Words& operator>>(long& n) { return number(n); }
    explicit operator bool() const { return ok_; }
    bool at_end() {
        skip();
        return rest_.empty();
    }
    // What is left of the line, spaces inside it kept.
    std::string rest() {
        skip();
        std::string_view r = rest_;
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.remove_suffix(1);
        rest_ = {};
        return std::string(r);
    }

private:
    void skip() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t' || rest_.front() == '\r'))
            rest_.remove_prefix(1);
    }
    bool next(std::string_view& w) {
        skip();
        std::size_t n = 0;
        while (n < rest_.size() && rest_[n] != ' ' && rest_[n] != '\t' && rest_[n] != '\r') ++n;
        if (n == 0) ok_ = false;
        w = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return ok_;
    }
    template <class T>
    Words& number(T& n) {
        std::string_view v;
        if (!next(v)) return *this;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (ec != std::errc() || end != v.data() + v.size()) ok_ = false;
        return *this;
    }

    std::string_view rest_;
    bool ok_ = true;
};

// The face a text font was baked from, which text the sheet lacks is drawn in at run time: its
// pixel size, ascent and weight and its family (the rest of the line). Absent in manifests written
// before it existed, or for a sheet with no face.
bool read_face(Words& f, Font& font) {
    if (f.at_end()) return true;
    std::string weight;
    if (!(f >> font.pixel_size >> font.ascent >> weight) || font.pixel_size <= 0 ||
        (weight != "bold" && weight != "regular"))
        return false;
    font.bold = weight == "bold";
    font.family = f.rest();
    return !font.family.empty();
}

// Which of two densities to keep for a screen that wants `wanted`: the least that is at least
// that, else the greatest.
bool better_density(int candidate, int kept, int wanted) {
    if ((candidate >= wanted) != (kept >= wanted)) return candidate >= wanted;
    return candidate >= wanted ? candidate < kept : candidate > kept;
}

// The density that may end a sprite, background or font record: absent in manifests written
// before it existed.
bool read_density(Words& f, int& density) {
    density = 1;
    if (f.at_end()) return true;
    return static_cast<bool>(f >> density) && density >= 1 && density <= kMaxDensity;
}

std::string code_point_name(long code) {
    std::string hex;
    for (; code > 0 || hex.size() < 4; code >>= 4) hex.insert(hex.begin(), "0123456789ABCDEF"[code & 15]);
    return "U+" + hex;
}
}  // namespace

bool Atlas::load_manifest(std::string_view text, std::string& error) {
    if (!parse(text, error)) return false;
    settle();
    return true;
}

bool Atlas::parse(std::string_view text, std::string& error) {
    int line_no = 0;
    Sprite* sprite = nullptr;
    Font* font = nullptr;
    int next_free = kFreeNumbers;
    int expected = 0;  // frames still owed to the current sprite record
    // Every sprite record must be followed by all of its frame records.
    auto complete = [&] { return !sprite || static_cast<int>(sprite->frames.size()) == expected; };
    auto fail = [&](const std::string& why) {
        error = "manifest line " + std::to_string(line_no) + ": " + why;
        return false;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++line_no;
        if (line.empty() || line[0] == '#') continue;
        Words f(line);
        std::string tag;
        f >> tag;
        if (tag != "frame" && !complete()) return fail("sprite " + sprite->name + " lacks frames");
        if (tag == "sprite") {
            Sprite s;
            int frames = 0;
            if (!(f >> s.name >> s.number >> s.file >> frames >> s.frame_width >> s.frame_height >> s.origin_x >>
                  s.origin_y) ||
                !read_density(f, s.density) || frames <= 0 || frames > 4096)
                return fail("bad sprite record");
            if (s.file == "-") s.file.clear();
            s.image = s.file.empty() ? -1 : add_image(s.file);
            s.frames.reserve(static_cast<std::size_t>(frames));
            if (s.number < 0) s.number = next_free++;
            if (sprite_names_.find(s.name) || sprite_numbers_.count(s.number))
                return fail("duplicate sprite " + s.name);
            sprites_.push_back(std::move(s));
            sprite = &sprites_.back();
            sprite_names_.add(sprite);
            sprite_numbers_[sprite->number] = sprite;
            font = nullptr;
            expected = frames;
        } else if (tag == "frame") {
            FrameRects r;
            if (!sprite || static_cast<int>(sprite->frames.size()) >= expected) return fail("frame without a sprite");
            if (!(f >> r.box_left >> r.box_top >> r.box_right >> r.box_bottom >> r.ink_left >> r.ink_top >>
                  r.ink_right >> r.ink_bottom))
                return fail("bad frame record");
            sprite->frames.push_back(r);
        } else if (tag == "density") {
            int d = 0;
            std::string file;
            if (!(f >> d >> file) || d < 1 || d > kMaxDensity) return fail("bad density record");
            densities_[d] = file;
            sprite = nullptr;
            font = nullptr;
        } else if (tag == "background") {
            Background b;
            if (!(f >> b.number >> b.file >> b.tile_width >> b.tile_height >> b.band_top) ||
                !read_density(f, b.density) || b.tile_width <= 0 || b.tile_height <= 0)
                return fail("bad background record");
            auto it = backgrounds_.find(b.number);
            if (it == backgrounds_.end() || better_density(b.density, it->second.density, density_))
                backgrounds_[b.number] = b;
            sprite = nullptr;
            font = nullptr;
        } else if (tag == "font") {
            Font fnt;
            if (!(f >> fnt.name >> fnt.file >> fnt.line_height) || !read_density(f, fnt.density) || !read_face(f, fnt))
                return fail("bad font record");
            sprite = nullptr;
            // A font at a density not wanted is read into a font of no one's.
            auto it = font_names_.find(fnt.name);
            if (it != font_names_.end() && !better_density(fnt.density, it->second->density, density_)) {
                spare_ = std::move(fnt);
                font = &spare_;
                continue;
            }
            if (it != font_names_.end()) {
                Font& kept = *it->second;
                kept = std::move(fnt);
                font = &kept;
                continue;
            }
            fonts_.push_back(std::move(fnt));
            font = &fonts_.back();
            font_names_[font->name] = font;
        } else if (tag == "glyph" || tag == "missing") {
            // A glyph record names its code point; the missing box has none.
            long code = 0;
            Glyph g;
            if (!font) return fail(tag + " without a font");
            if ((tag == "glyph" && !(f >> code)) ||
                !(f >> g.sx >> g.sy >> g.w >> g.h >> g.xoff >> g.yoff >> g.advance) || code < 0 || g.w < 0 || g.h < 0 ||
                (tag == "missing" && g.advance <= 0))
                return fail("bad " + tag + " record");
            if (code >= static_cast<long>(Font::kCodeLimit))
                return fail("glyph " + code_point_name(code) + " lies beyond " + code_point_name(Font::kCodeLimit - 1) +
                            ", the last code point a font holds");
            if (tag == "glyph")
                font->set_glyph(static_cast<unsigned>(code), g);
            else
                font->set_missing(g);
        } else {
            return fail("unknown record '" + tag + "'");
        }
    }
    if (!complete()) return fail("sprite " + sprite->name + " lacks frames");
    return true;
}

void Atlas::settle() {
    for (auto& [number, b] : backgrounds_)
        if (b.image < 0) b.image = add_image(b.file);
    for (Font& f : fonts_) {
        if (f.sprite || f.image >= 0) continue;
        f.image = add_image(f.file);
        // Sheets baked before they held a missing box draw it as an outline instead.
        if (f.missing().advance == 0) f.outline_missing();
    }
}

bool Atlas::load_file(const std::string& dir, std::string& error, int density) {
    auto read = [&](const std::string& name, std::string& text) {
        const std::string path = dir + "/" + name;
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        text.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        // Read in one piece: a stream copied into a string stream goes a character at a time.
        if (size < 0 || !in.seekg(0) || !in.read(text.data(), size)) {
            error = "cannot read " + path;
            return false;
        }
        return true;
    };
    folder_ = dir;
    density_ = std::max(1, density);
    std::string text;
    if (!read("manifest.txt", text) || !parse(text, error)) return false;
    // The density to take: the main manifest's own (1) or one it names.
    int best = 1;
    for (const auto& [d, file] : densities_)
        if (better_density(d, best, density_)) best = d;
    if (best != 1) {
        if (!read(densities_[best], text)) return false;
        if (!parse(text, error)) {
            error = densities_[best] + ": " + error;
            return false;
        }
    }
    density_ = best;
    settle();
    return true;
}

int Atlas::add_image(const std::string& file) {
    images_.push_back(file);
    return static_cast<int>(images_.size()) - 1;
}

const Sprite* Atlas::sprite(std::string_view name) const { return sprite_names_.find(name); }
const Sprite* Atlas::sprite(int number) const {
    auto it = sprite_numbers_.find(number);
    return it == sprite_numbers_.end() ? nullptr : it->second;
}
const Background* Atlas::background(int number) const {
    auto it = backgrounds_.find(number);
    return it == backgrounds_.end() ? nullptr : &it->second;
}
const Font* Atlas::font(std::string_view name) const {
    auto it = font_names_.find(name);
    return it == font_names_.end() ? nullptr : it->second;
}
int Atlas::add_image_made(const std::string& name) {
    const int id = add_image(name);
    made_.insert(id);
    return id;
}

void Atlas::draw_run_time_text(RunTimeText* text) {
    for (Font& f : fonts_)
        if (!f.family.empty()) f.run_time = text;
}

const Font& Atlas::add_font(Font font) {
    fonts_.push_back(std::move(font));
    font_names_[fonts_.back().name] = &fonts_.back();
    return fonts_.back();
}

}  // namespace engine
