#include "hats.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "canvas.hpp"
#include "cat_coat.hpp"
#include "cat_painter.hpp"
#include "cat_pose.hpp"
#include "hat_designs.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

using hats::Kit;

enum class Rarity { kUncommon, kRare, kEpic, kUnique };

struct Hat {
    int id;
    std::string_view sprite;
    Rarity rarity;
    void (*draw)(const Kit&);
    // Pieces that make no sense alone show on the cat's head in the icon: with its ears for what
    // is worn over them, without for what is worn instead of them.
    enum class Backing { kNone, kHead, kHeadAndEars } icon_backing = Backing::kNone;
};
using enum Hat::Backing;

// In the game's order of ids; the sprite numbers the saves store are in sprites.txt.
constexpr Hat kHats[] = {
    {1, "s_hat_01", Rarity::kRare, hats::hat_dog},
    {2, "s_hat_02", Rarity::kUncommon, hats::biba},
    {3, "s_hat_03", Rarity::kUncommon, hats::red_cap},
    {4, "s_hat_04", Rarity::kEpic, hats::crocohelm},
    {5, "s_hat_05", Rarity::kUncommon, hats::hair_stache},
    {6, "s_hat_06", Rarity::kUncommon, hats::uncool_glasses},
    {7, "s_hat_07", Rarity::kRare, hats::impressed_face, kHeadAndEars},
    {8, "s_hat_08", Rarity::kEpic, hats::fish_face},
    {9, "s_hat_09", Rarity::kUncommon, hats::top_hat},
    {10, "s_hat_10", Rarity::kUncommon, hats::bucket_hat},
    {11, "s_hat_11", Rarity::kRare, hats::sunglasses_cap},
    {12, "s_hat_12", Rarity::kRare, hats::pinehattle},
    {13, "s_hat_13", Rarity::kRare, hats::cool_shades},
    {14, "s_hat_14", Rarity::kUncommon, hats::curly_hair},
    {15, "s_hat_15", Rarity::kUncommon, hats::blue_cap},
    {16, "s_hat_16", Rarity::kUncommon, hats::green_cap},
    {17, "s_hat_17", Rarity::kUncommon, hats::yellow_cap},
    {18, "s_hat_18", Rarity::kUncommon, hats::blank_cap},
    {19, "s_hat_19", Rarity::kUncommon, hats::dark_cap},
    {20, "s_hat_20", Rarity::kUncommon, hats::propeller_cap},
    {21, "s_hat_21", Rarity::kUnique, hats::mystery_hood},
    {22, "s_hat_22", Rarity::kUncommon, hats::newspaper_hat},
    {23, "s_hat_23", Rarity::kUncommon, hats::party_hat},
    {24, "s_hat_24", Rarity::kUncommon, hats::face_scarf, kHeadAndEars},
    {25, "s_hat_25", Rarity::kUncommon, hats::sport_fan_cap},
    {26, "s_hat_26", Rarity::kUncommon, hats::head_scarf},
    {27, "s_hat_27", Rarity::kUncommon, hats::ushanka},
    {28, "s_hat_28", Rarity::kRare, hats::miner_helmet},
    {29, "s_hat_29", Rarity::kUncommon, hats::sock_cap},
    {30, "s_hat_30", Rarity::kUncommon, hats::farm_hat},
    {31, "s_hat_31", Rarity::kRare, hats::paper_bag},
    {32, "s_hat_32", Rarity::kUncommon, hats::winter_biba},
    {33, "s_hat_33", Rarity::kUncommon, hats::bowtie},
    {34, "s_hat_34", Rarity::kUnique, hats::quillmar_hat},
    {35, "s_hat_35", Rarity::kUnique, hats::paper_crown},
    {36, "s_hat_36", Rarity::kUnique, hats::turd_thing},
    {37, "s_hat_37", Rarity::kUncommon, hats::nerd_goggles},
    {38, "s_hat_38", Rarity::kUncommon, hats::swim_goggles},
    {39, "s_hat_39", Rarity::kUncommon, hats::toilet_paper},
    {40, "s_hat_40", Rarity::kRare, hats::bling_biba},
    {41, "s_hat_41", Rarity::kUncommon, hats::bunny_ears},
    {42, "s_hat_42", Rarity::kUncommon, hats::bull_horns},
    {43, "s_hat_43", Rarity::kRare, hats::skull_mask},
    {44, "s_hat_44", Rarity::kRare, hats::sad_mask},
    {45, "s_hat_45", Rarity::kUncommon, hats::skull_scarf, kHead},
    {46, "s_hat_46", Rarity::kEpic, hats::football_helmet},
    {47, "s_hat_47", Rarity::kUncommon, hats::coppo},
    {48, "s_hat_48", Rarity::kEpic, hats::bunny_hat},
    {49, "s_hat_49", Rarity::kUncommon, hats::cloud},
    {50, "s_hat_50", Rarity::kRare, hats::bunny_cap},
    {51, "s_hat_51", Rarity::kUncommon, hats::winter_hood},
    {52, "s_hat_52", Rarity::kEpic, hats::retro_hat},
    {53, "s_hat_53", Rarity::kRare, hats::duck_cap},
    {54, "s_hat_54", Rarity::kEpic, hats::piggie},
    {55, "s_hat_55", Rarity::kEpic, hats::black_cat},
    {56, "s_hat_56", Rarity::kUncommon, hats::band_aid},
    {57, "s_hat_57", Rarity::kRare, hats::glitch_hat},
};
// The icon sheet finds a hat by its id, so the rows must stay in order with none missing.
constexpr bool ids_in_order() {
    for (std::size_t i = 0; i < std::size(kHats); ++i)
        if (kHats[i].id != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(ids_in_order());

template <std::size_t I>
void draw_overlay(cairo_t* cr, const ArtContext& art, int frame) {
    const Point head = walk_pose(frame).head;
    cairo_translate(cr, head.x, head.y);
    kHats[I].draw(Kit(cr, art.palette, frame));
}

template <std::size_t... I>
constexpr std::array<SpriteArt, sizeof...(I)> overlays(std::index_sequence<I...>) {
    return {SpriteArt{kHats[I].sprite, kWalkFrames, draw_overlay<I>}...};
}

constexpr auto kOverlays = overlays(std::make_index_sequence<std::size(kHats)>());

// The icons' layout: the picture fills a box this wide and tall round a point just above the
// frame's middle, and the rarity gem sits over its bottom right corner.
constexpr double kPictureWidth = 45, kPictureHeight = 40;
constexpr Point kPictureCentre{24, 22.5};
// Small pieces (a bow tie, a plaster) are blown up no more than this, so their outlines stay
// in keeping with the other icons'.
constexpr double kMostEnlarged = 1.5;
constexpr Point kGemAt{40, 40};
constexpr double kGemRadius = 5.5;

const char* rarity_colour(Rarity r) {
    switch (r) {
        case Rarity::kUncommon: return "rarity_uncommon";
        case Rarity::kRare: return "rarity_rare";
        case Rarity::kEpic: return "rarity_epic";
        case Rarity::kUnique: return "rarity_unique";
    }
    return "rarity_uncommon";
}

void picture(cairo_t* cr, const ArtContext& art, const Hat& hat) {
    if (hat.icon_backing != kNone) {
        const CatPainter cat(cr, CatCoat::ginger(art.palette));
        if (hat.icon_backing == kHeadAndEars) cat.ears({0, 0});
        cat.head({0, 0});
    }
    hat.draw(Kit(cr, art.palette, 0));
}

// The picture's ink in head space, measured by drawing it once at the icons' own density.
struct Extent {
    double left, top, right, bottom;
};

Extent picture_extent(const ArtContext& art, const Hat& hat) {
    constexpr int kDensity = 2, kSide = 128;
    Canvas scratch(kSide * kDensity, kSide * kDensity);
    cairo_t* cr = scratch.cr();
    cairo_scale(cr, kDensity, kDensity);
    cairo_translate(cr, kSide / 2.0, kSide / 2.0);
    picture(cr, art, hat);
    const Box ink = scratch.ink_box({0, 0, scratch.width(), scratch.height()});
    const auto head_space = [](int v) { return static_cast<double>(v) / kDensity - kSide / 2.0; };
    return {head_space(ink.left), head_space(ink.top), head_space(ink.right), head_space(ink.bottom)};
}

}  // namespace

std::span<const SpriteArt> hat_overlays() { return kOverlays; }

void draw_hat_icon(cairo_t* cr, const ArtContext& art, int frame) {
    if (frame == 0) return;
    const Hat& hat = kHats[frame - 1];
    const Extent e = picture_extent(art, hat);
    const double k = std::min({kPictureWidth / (e.right - e.left), kPictureHeight / (e.bottom - e.top), kMostEnlarged});
    cairo_save(cr);
    cairo_translate(cr, kPictureCentre.x, kPictureCentre.y);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -(e.left + e.right) / 2, -(e.top + e.bottom) / 2);
    picture(cr, art, hat);
    cairo_restore(cr);
    const Kit kit(cr, art.palette, 0);
    kit.gem(kGemAt, kGemRadius, kit.tone(rarity_colour(hat.rarity)));
}

}  // namespace artgen
