#include "platform/text/face_list.h"

#include <hb-ft.h>

namespace {
// Characters that only steer how their neighbours are drawn (joiners, variation selectors):
// a face need not have glyphs of its own for them.
bool steering(char32_t c) {
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool flag(FcPattern* p, const char* what) {
    FcBool b = FcFalse;
    return FcPatternGetBool(p, what, 0, &b) == FcResultMatch && b;
}
}  // namespace

FaceList::FaceList() {
    FcInit();
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FaceList::~FaceList() {
    for (auto& [pattern, f] : fallbacks_) {
        for (Candidate& c : f.candidates)
            if (c.face) {
                hb_font_destroy(c.face->hb);
                FT_Done_Face(c.face->ft);
            }
        if (f.fonts) FcFontSetDestroy(f.fonts);
    }
    if (library_) FT_Done_FreeType(library_);
    FcFini();
}

FaceList::Fallback& FaceList::fallback(const std::string& pattern) {
    auto [it, fresh] = fallbacks_.try_emplace(pattern);
    Fallback& f = it->second;
    if (!fresh) return f;
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!p) return f;
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    // Trimmed: a face that adds no character to those before it is left out.
    f.fonts = FcFontSort(nullptr, p, FcTrue, nullptr, &result);
    if (f.fonts) {
        for (int i = 0; i < f.fonts->nfont; ++i) {
            FcPattern* font = FcFontRenderPrepare(nullptr, p, f.fonts->fonts[i]);
            if (!font) continue;
            Candidate c;
            FcChar8* file = nullptr;
            if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) c.file = reinterpret_cast<char*>(file);
            FcPatternGetInteger(font, FC_INDEX, 0, &c.index);
            FcPatternGetCharSet(f.fonts->fonts[i], FC_CHARSET, 0, &c.chars);
            c.colour = flag(font, FC_COLOR);
            c.embolden = flag(font, FC_EMBOLDEN);
            FcPatternDestroy(font);
            if (!c.file.empty() && c.chars) f.candidates.push_back(std::move(c));
        }
    }
    FcPatternDestroy(p);
    return f;
}

const Face* FaceList::open(Candidate& c) {
    if (c.tried) return c.face.get();
    c.tried = true;
    FT_Face ft = nullptr;
    if (!library_ || FT_New_Face(library_, c.file.c_str(), c.index, &ft) != 0) return nullptr;
    auto face = std::make_unique<Face>();
    face->ft = ft;
    // HarfBuzz's own reading of the face's tables, at a scale set for each text: the same for
    // outline faces and for bitmap emoji, whose FreeType size is a fixed picture size.
    hb_face_t* hb_face = hb_ft_face_create_referenced(ft);
    face->hb = hb_font_create(hb_face);
    hb_face_destroy(hb_face);
    face->colour = c.colour || FT_HAS_COLOR(ft);
    face->embolden = c.embolden;
    face->id = next_id_++;
    c.face = std::move(face);
    return c.face.get();
}

const Face* FaceList::face_for(const std::string& family, bool bold, const std::u32string& cluster, bool emoji) {
    auto covers = [&](const Candidate& c) {
        for (const char32_t ch : cluster)
            if (!steering(ch) && !FcCharSetHasChar(c.chars, ch)) return false;
        return true;
    };
    const std::string style = family + (bold ? ":bold" : "");
    // An emoji asks the colour faces first; a face that has the character only in black and
    // white (DejaVu has a few) comes after them.
    std::vector<Fallback*> order;
    if (emoji) order.push_back(&fallback("emoji:color=true"));
    order.push_back(&fallback(style));
    for (Fallback* f : order)
        for (Candidate& c : f->candidates) {
            if (emoji && f != order.back() && !c.colour) continue;
            if (!covers(c)) continue;
            if (const Face* face = open(c)) return face;
        }
    return nullptr;
}
