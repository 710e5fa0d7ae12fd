#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A face the system has, opened for shaping (HarfBuzz) and drawing (FreeType) the first time a
// character needs it.
struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    bool colour = false;    // pictures in their own colours (an emoji face)
    bool embolden = false;  // no bold of its own: drawn heavier to stand beside bold text
    int id = 0;
};

// The faces a style's text is drawn in, from the system's fonts through fontconfig: the style's
// own family first, then every face that adds characters to it, in fontconfig's order, with a
// colour emoji face first for emoji.
class FaceList {
public:
    FaceList();
    ~FaceList();
    FaceList(const FaceList&) = delete;
    FaceList& operator=(const FaceList&) = delete;

    // The first face that has every character of a cluster, or null when none has.
    const Face* face_for(const std::string& family, bool bold, const std::u32string& cluster, bool emoji);

private:
    struct Candidate {
        std::string file;
        int index = 0;
        FcCharSet* chars = nullptr;  // held by `fonts`
        bool colour = false, embolden = false;
        std::unique_ptr<Face> face;  // opened on first use; a face that fails to open stays null
        bool tried = false;
    };
    struct Fallback {
        FcFontSet* fonts = nullptr;
        std::vector<Candidate> candidates;
    };
    Fallback& fallback(const std::string& pattern);
    const Face* open(Candidate& c);

    FT_Library library_ = nullptr;
    std::map<std::string, Fallback> fallbacks_;
    int next_id_ = 0;
};
