// The hats and the wardrobe's art, checked the way the game uses them: every overlay on the
// head of every body frame it is drawn with, the mode-1 hats standing in for the ears, and no
// two hats or icons alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "built_art.hpp"
#include "palette.hpp"

namespace artgen {
namespace {

using testing::built_sprite;
using testing::FramePixels;
using testing::Pixel;

enum Mode { kInsteadOfEars = 1, kOverEars = 2 };
enum Rarity { kUncommon, kRare, kEpic, kUnique };

struct HatCase {
    int id;
    int number;  // kept in the players' saves: it must never change
    Rarity rarity;
    Mode mode;
};

constexpr HatCase kHats[] = {
    {1, 69, kRare, kInsteadOfEars},       {2, 120, kUncommon, kInsteadOfEars},  {3, 121, kUncommon, kInsteadOfEars},
    {4, 127, kEpic, kInsteadOfEars},      {5, 119, kUncommon, kOverEars},       {6, 118, kUncommon, kOverEars},
    {7, 117, kRare, kOverEars},           {8, 110, kEpic, kInsteadOfEars},      {9, 111, kUncommon, kInsteadOfEars},
    {10, 112, kUncommon, kInsteadOfEars}, {11, 113, kRare, kInsteadOfEars},     {12, 114, kRare, kOverEars},
    {13, 116, kRare, kOverEars},          {14, 115, kUncommon, kOverEars},      {15, 122, kUncommon, kInsteadOfEars},
    {16, 123, kUncommon, kInsteadOfEars}, {17, 124, kUncommon, kInsteadOfEars}, {18, 125, kUncommon, kInsteadOfEars},
    {19, 126, kUncommon, kInsteadOfEars}, {20, 109, kUncommon, kInsteadOfEars}, {21, 108, kUnique, kInsteadOfEars},
    {22, 96, kUncommon, kInsteadOfEars},  {23, 97, kUncommon, kInsteadOfEars},  {24, 98, kUncommon, kOverEars},
    {25, 99, kUncommon, kInsteadOfEars},  {26, 100, kUncommon, kInsteadOfEars}, {27, 101, kUncommon, kInsteadOfEars},
    {28, 102, kRare, kInsteadOfEars},     {29, 103, kUncommon, kInsteadOfEars}, {30, 104, kUncommon, kInsteadOfEars},
    {31, 105, kRare, kInsteadOfEars},     {32, 106, kUncommon, kInsteadOfEars}, {33, 107, kUncommon, kOverEars},
    {34, 95, kUnique, kInsteadOfEars},    {35, 94, kUnique, kInsteadOfEars},    {36, 93, kUnique, kInsteadOfEars},
    {37, 92, kUncommon, kOverEars},       {38, 91, kUncommon, kOverEars},       {39, 90, kUncommon, kOverEars},
    {40, 89, kRare, kInsteadOfEars},      {41, 88, kUncommon, kInsteadOfEars},  {42, 87, kUncommon, kInsteadOfEars},
    {43, 86, kRare, kOverEars},           {44, 85, kRare, kOverEars},           {45, 84, kUncommon, kInsteadOfEars},
    {46, 83, kEpic, kInsteadOfEars},      {47, 82, kUncommon, kInsteadOfEars},  {48, 81, kEpic, kInsteadOfEars},
    {49, 80, kUncommon, kOverEars},       {50, 79, kRare, kInsteadOfEars},      {51, 78, kUncommon, kInsteadOfEars},
    {52, 77, kEpic, kInsteadOfEars},      {53, 76, kRare, kInsteadOfEars},      {54, 75, kEpic, kInsteadOfEars},
    {55, 74, kEpic, kInsteadOfEars},      {56, 73, kUncommon, kOverEars},       {57, 72, kRare, kInsteadOfEars},
};
// The red cap and the five caps that copy it in other colours.
constexpr int kCaps[] = {3, 15, 16, 17, 18, 19};

std::string overlay_name(int id) {
    char name[16];
    std::snprintf(name, sizeof name, "s_hat_%02d", id);
    return name;
}

const SpriteRecord& overlay(int id) { return built_sprite(overlay_name(id)); }

// A frame decoded once, for the tests that compare many frames with many others.
struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
    Picture(const SpriteRecord& s, int frame) {
        const FramePixels px(s, frame);
        width = px.width;
        height = px.height;
        pixels.reserve(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(px.at(x, y));
    }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Share of the pixels inked in either picture that a player would see change between them.
double share_differing(const Picture& a, const Picture& b) {
    int inked = 0, differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel &p = a.pixels[i], &q = b.pixels[i];
        if (p.a == 0 && q.a == 0) continue;
        ++inked;
        differing += testing::looks_different(p, q) ? 1 : 0;
    }
    return inked == 0 ? 0 : static_cast<double>(differing) / inked;
}

// The same with colour left out: only where there is ink and where the dark lines run.
double share_differing_in_shape(const Picture& a, const Picture& b) {
    const auto kind = [](const Pixel& p) { return p.a < 128 ? 0 : p.luma() < 90 ? 1 : 2; };
    int inked = 0, differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel &p = a.pixels[i], &q = b.pixels[i];
        if (p.a == 0 && q.a == 0) continue;
        ++inked;
        differing += kind(p) != kind(q) ? 1 : 0;
    }
    return inked == 0 ? 0 : static_cast<double>(differing) / inked;
}

TEST(HatSprites, EveryHatHasItsNumberAndTheBareHeadsFrames) {
    const SpriteRecord& bare = built_sprite("s_player_nohat");
    for (const HatCase& h : kHats) {
        const SpriteRecord& s = overlay(h.id);
        EXPECT_EQ(s.number, h.number) << s.name;
        EXPECT_EQ(s.frames.size(), bare.frames.size()) << s.name;
        EXPECT_EQ(s.fw, bare.fw) << s.name;
        EXPECT_EQ(s.fh, bare.fh) << s.name;
        EXPECT_EQ(s.ox, bare.ox) << s.name;
        EXPECT_EQ(s.oy, bare.oy) << s.name;
        EXPECT_EQ(s.density, bare.density) << s.name;
        for (const FrameRecord& f : s.frames) EXPECT_EQ(f.box, bare.frames[0].box) << s.name;
    }
}

// Topmost row with ink in a frame within columns [x0, x1), in image pixels.
int top_row(const FramePixels& px, int x0, int x1) {
    for (int y = 0; y < px.height; ++y)
        for (int x = x0; x < x1; ++x)
            if (px.alpha(x, y) > 0) return y;
    return px.height;
}

// The bodies a hat is drawn over, each with the overlay frame the game picks for it.
struct BodyFrame {
    const char* body;
    int body_frame;
    int hat_frame;
};
constexpr BodyFrame kBodies[] = {{"s_player_walk", 0, 0}, {"s_player_walk", 1, 1}, {"s_player_walk", 2, 2},
                                 {"s_player_walk", 3, 3}, {"s_player_walk", 4, 4}, {"s_player_walk", 5, 5},
                                 {"s_player_idle", 0, 0}, {"s_player_jump", 0, 0}};

TEST(HatSprites, SitOnTheHeadInEveryFrame) {
    for (const HatCase& h : kHats) {
        const SpriteRecord& hat = overlay(h.id);
        const int d = hat.density;
        int rise = 0;
        for (const BodyFrame& b : kBodies) {
            const std::string where = hat.name + " on " + b.body + " frame " + std::to_string(b.body_frame);
            const FramePixels head(built_sprite(b.body), b.body_frame), px(hat, b.hat_frame);
            const Box ink = testing::inked_pixels(hat, b.hat_frame);
            ASSERT_FALSE(ink.empty()) << where;
            // As high over the top of the head in every frame: the hat never bobs on its own.
            const int offset = top_row(head, ink.left, ink.right) - ink.top;
            if (&b == &kBodies[0]) rise = offset;
            EXPECT_EQ(offset, rise) << where;
            // Its lowest rows rest on the cat, not on the air beside it.
            int resting = 0, floating = 0;
            for (int y = ink.bottom - 3 * d; y < ink.bottom; ++y)
                for (int x = ink.left; x < ink.right; ++x) {
                    if (px.alpha(x, y) < 128) continue;
                    (head.alpha(x, y) == 255 ? resting : floating) += 1;
                }
            EXPECT_EQ(floating, 0) << where << ": " << floating << " of its lowest pixels hang in the air";
            EXPECT_GT(resting, 0) << where;
        }
    }
}

TEST(HatSprites, HatsWornInsteadOfTheEarsCoverWhereTheEarsStood) {
    // With no ears drawn under it, a hat that left them bare would leave the cat looking shorn.
    constexpr double kMostOfThem = 0.7;
    const SpriteRecord& ears = built_sprite("s_player_nohat");
    for (const HatCase& h : kHats) {
        if (h.mode != kInsteadOfEars) continue;
        const SpriteRecord& hat = overlay(h.id);
        for (int f = 0; f < static_cast<int>(hat.frames.size()); ++f) {
            const FramePixels e(ears, f), px(hat, f);
            int ear = 0, covered = 0;
            for (int y = 0; y < e.height; ++y)
                for (int x = 0; x < e.width; ++x) {
                    if (e.alpha(x, y) < 128) continue;
                    ++ear;
                    covered += px.alpha(x, y) >= 128 ? 1 : 0;
                }
            ASSERT_GT(ear, 0);
            EXPECT_GT(static_cast<double>(covered) / ear, kMostOfThem) << hat.name << " frame " << f;
        }
    }
}

TEST(HatSprites, NoTwoHatsLookAlike) {
    // Every hat must read as its own at a glance; the caps, alike in colour all but one, must
    // differ even with their colours left out.
    std::vector<Picture> pictures;
    for (const HatCase& h : kHats) pictures.emplace_back(overlay(h.id), 0);
    const auto is_cap = [](int id) { return std::find(std::begin(kCaps), std::end(kCaps), id) != std::end(kCaps); };
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            const std::string pair = overlay_name(kHats[a].id) + " and " + overlay_name(kHats[b].id);
            EXPECT_GT(share_differing(pictures[a], pictures[b]), 0.25) << pair;
            if (is_cap(kHats[a].id) && is_cap(kHats[b].id)) {
                EXPECT_GT(share_differing_in_shape(pictures[a], pictures[b]), 0.1) << pair << " differ only in colour";
            }
        }
}

TEST(HatIcons, OneForEveryHatEachPlainlyItsOwn) {
    const SpriteRecord& icons = built_sprite("s_hat_icons");
    ASSERT_EQ(icons.frames.size(), std::size(kHats) + 1);
    EXPECT_TRUE(icons.frames[0].ink.empty()) << "no hat, no icon";
    std::vector<Picture> pictures;
    for (const HatCase& h : kHats) pictures.emplace_back(icons, h.id);
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(share_differing(pictures[a], pictures[b]), 0.2)
                << "icons " << kHats[a].id << " and " << kHats[b].id;
}

TEST(HatIcons, CarryAGemInTheirRaritysColour) {
    // The gem sits in the bottom right corner; of the four rarity colours, its own must be the
    // one most of it is painted in.
    const Palette palette = Palette::load(std::string(ARTGEN_INPUT_DIR) + "/palette.txt");
    const char* const colours[] = {"rarity_uncommon", "rarity_rare", "rarity_epic", "rarity_unique"};
    const SpriteRecord& icons = built_sprite("s_hat_icons");
    const int d = icons.density;
    constexpr int kGemX = 40, kGemY = 40, kReach = 4;
    for (const HatCase& h : kHats) {
        const FramePixels px(icons, h.id);
        int near[4] = {};
        for (int y = (kGemY - kReach) * d; y < (kGemY + kReach) * d; ++y)
            for (int x = (kGemX - kReach) * d; x < (kGemX + kReach) * d; ++x) {
                const Pixel p = px.at(x, y);
                if (p.a < 255) continue;
                for (int r = 0; r < 4; ++r) {
                    const Colour& c = palette[colours[r]];
                    const int off = std::abs(p.r - static_cast<int>(c.r * 255 + 0.5)) +
                                    std::abs(p.g - static_cast<int>(c.g * 255 + 0.5)) +
                                    std::abs(p.b - static_cast<int>(c.b * 255 + 0.5));
                    near[r] += off < 40 ? 1 : 0;
                }
            }
        const int best = static_cast<int>(std::max_element(std::begin(near), std::end(near)) - std::begin(near));
        EXPECT_EQ(best, h.rarity) << "icon " << h.id << " wears the wrong rarity";
        EXPECT_GT(near[h.rarity], 4 * d * d) << "icon " << h.id << " has hardly any gem";
    }
}

TEST(Wardrobe, CasesShowOnlyTheFramesTheShopSells) {
    const SpriteRecord& cases = built_sprite("s_case_icons");
    ASSERT_EQ(cases.frames.size(), 4u);
    for (const int blank : {0, 2}) EXPECT_TRUE(cases.frames[static_cast<std::size_t>(blank)].ink.empty()) << blank;
    for (const int shown : {1, 3}) EXPECT_FALSE(cases.frames[static_cast<std::size_t>(shown)].ink.empty()) << shown;
    EXPECT_GT(share_differing(Picture(cases, 1), Picture(cases, 3)), 0.3) << "the box and the chest look alike";
}

TEST(Wardrobe, TheWornHatsSlotShinesBrighterThanThePlainOne) {
    const SpriteRecord& slot = built_sprite("itemslot");
    const Picture plain(slot, 0), worn(slot, 1);
    EXPECT_GT(share_differing(plain, worn), 0.2);
    // Along the rim, a few pixels in from the frame's edge, the worn slot's gold stands out from
    // the plain one's pale sand.
    const int d = slot.density;
    double plain_chroma = 0, worn_chroma = 0;
    for (int x = 15 * d; x < 45 * d; ++x) {
        plain_chroma += plain.at(x, 4 * d).chroma();
        worn_chroma += worn.at(x, 4 * d).chroma();
    }
    EXPECT_GT(worn_chroma, 2 * plain_chroma);
}

TEST(Wardrobe, PlatesAreLightWhereTheirBlackTextGoes) {
    // The name: 16 px text centred on its plate. The description: up to three lines 18 px
    // apart from near the plate's top, starting 10 px in from its left edge.
    const struct {
        const char* name;
        Box text;  // sprite pixels
    } cases[] = {{"s_hatmenu_background_names", {20, 9, 200, 27}}, {"s_hatmenu_background_info", {10, 8, 340, 76}}};
    for (const auto& c : cases) {
        const SpriteRecord& s = built_sprite(c.name);
        const FramePixels px(s, 0);
        const int d = s.density;
        int darkest = 255;
        for (int y = c.text.top * d; y < c.text.bottom * d; ++y)
            for (int x = c.text.left * d; x < c.text.right * d; ++x) {
                const Pixel p = px.at(x, y);
                ASSERT_EQ(p.a, 255) << c.name << " has a hole at " << x << "," << y;
                darkest = std::min(darkest, p.luma());
            }
        EXPECT_GT(darkest, 180) << c.name << ": black text would not read on it";
    }
}

TEST(Wardrobe, TheShopkeeperStandsOnTheShopsFloor) {
    const SpriteRecord& s = built_sprite("s_shopkeeper_idle");
    // The floor line is 106 px below the origin, the frame's bottom row: the feet rest on it.
    EXPECT_EQ(s.oy + 106, s.fh);
    EXPECT_EQ(s.frames[0].ink.bottom, s.fh);
    // And most of the keeper's width is feet and legs standing on it, not a sliver of ink.
    int standing = 0;
    const FramePixels px(s, 0);
    for (int x = 0; x < px.width; ++x) standing += px.alpha(x, px.height - 1) > 128 ? 1 : 0;
    EXPECT_GT(standing, 30 * s.density);
}

}  // namespace
}  // namespace artgen
