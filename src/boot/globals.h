#pragma once
#include <array>
#include <string>

namespace engine {
struct Font;
class Json;
}  // namespace engine

// One owned hat: a row of the inventory, its fields in the order the save file keeps them.
// `inuse` marks the slot of the worn hat picked in this wardrobe visit; `ears` is the hat's
// layering mode (how it sits over the cat's ears).
struct HatSlot {
    double inuse = 0, itemid = 0, sprite = 0, price = 0, rarity = 0;
    std::string info;
    double exp = 0, maxexp = 100, level = 1, ears = 0;
    std::string name;
    std::string set = "none";
};

// A hat's values as the catalogue gives them, in the order a lookup writes them; `showears` is
// the layering mode.
struct HatRecord {
    double itemid = 0, itemsprite = 0, itemprice = 0, itemrarity = 0;
    std::string iteminfo;
    double itemexp = 0, itemmaxexp = 0, itemlevel = 0, showears = 0;
    std::string itemname, itemset;
};

// One offer of the shop: a hat or a case.
struct ShopSlot {
    double id = 0, price = 0, rarity = 0;
    std::string name;
    double kind = 0;
};

// One row of the top-10 table.
struct ScoreRow {
    std::string name = "-";
    double points = 0, time = 0;
};

inline constexpr int kInventorySlots = 18;  // the controller's xslots x yslots
inline constexpr int kShopSlots = 5;
inline constexpr int kScoreRows = 10;
inline constexpr double kTopRank = 32;   // ranks run from 0 to this
inline constexpr int kNoHatSprite = 70;  // the bare head: what a cat without a hat wears

// The state that lives for the whole process, under the names the game's rules use.
struct Globals {
    // The sound and music switches; `songon` is 1 while the indoor music plays.
    double audio = 1, music = 1, songon = 0;
    std::string name;                    // the last name typed for the highscores
    const engine::Font* Font = nullptr;  // the digit font of the running score
    // `experiencescale` scales the experience a run earns; `noseguy` is the hidden hat's tally of
    // burrowers met (a touch 1, one smashed under the cactus 0.3).
    double experiencescale = 1, noseguy = 0;
    double points = 0, scoreseconds = 0;  // the run in progress: its points and whole seconds
    double cash = 0, bestpoints = 0, rank = 0, rankexp = 0, rankmaxexp = 100;  // rankmaxexp: the next rank's threshold
    std::array<HatSlot, kInventorySlots> hatslot{};
    std::array<ShopSlot, kShopSlots> shopslot{};
    std::array<ScoreRow, kScoreRows> score_array{};
    // The worn hat: its layering mode (0 none), its overlay sprite (70 none) and its id (0 none).
    double activehat = 0, equippedhat = kNoHatSprite, equippeditem = 0;
    // Redeem-code flags, named as the save file names them.
    double freehat = 0, quillmar = 0, zorvel = 0, bandaid = 0, randombox = 0;

    void write(engine::Json& out) const;
};
