/*
 * Holds the hats' fixed values in one constant table and answers lookups by id. The id is the
 * position in the table, so hat_stats() and overlay_of() index it directly, and a row out of place
 * would give one hat the values of another. Ids and rarities arrive as doubles, so each lookup
 * checks for range and whole number before it casts. An unusable id leaves the caller with what it
 * had, the record or the previous sprite, while an unusable rarity gets the first entry.
 */
#include "hats/hat_catalogue.h"

#include <array>
#include <cmath>

#include "boot/colours.h"

namespace {
// One catalogue row, filled by position: the order of the fields is the order of the columns in
// kHats, and exchanging two ints here would still compile while swapping their meaning. The texts
// are string literals, so the pointers stay valid for the whole run. A row missing at the end of
// the table would be filled with zeros and null texts, without an error.
struct HatRow {
    // itemid repeats the row's position: hat 3 stands in the fourth row, with overlay sprite 121,
    // price 55 and rarity 0. itemrarity is a position in kRarities, so it stays within 0 to 3.
    int itemid, itemsprite, itemprice, itemrarity;
    const char* iteminfo;
    // showears is the layering mode, which draw_dressed_cat() takes as activehat: hat 3 has 1 and
    // goes straight over the body, hat 5 has 2 and goes over the bare head.
    int itemexp, itemmaxexp, itemlevel, showears;
    // Not a key: hats 37 and 38 share the name "Nerd Goggles", so only the id tells them apart.
    const char* itemname;
    const char* itemset;
};

// One row a hat, by id, whole on its line however long its text. The overlay numbers are stored
// in players' save files: never renumber.
// Layering: 1 the hat alone over the body, 2 the bare head and then the hat; 10 for no hat.
// clang-format off
constexpr std::array<HatRow, kHatCount> kHats{{
    {0, 70, 0, 0, "", 0, 0, 0, 10, "", "Launch Set"},
    {1, 69, 150, 1, "It's a hat! ...Dog?", 0, 0, 0, 1, "Hat Dog", "Launch Set"},
    {2, 120, 150, 0, "Covers your ears with style!", 0, 0, 0, 1, "Biba", "Launch Set"},
    {3, 121, 55, 0, "The most basic cap you can find!", 0, 0, 0, 1, "Red Cap of Cool", "Launch Set"},
    {4, 127, 405, 2, "Pretending to be a beast is the next hit thing.", 0, 0, 0, 1, "Crocohelm", "Launch Set"},
    {5, 119, 60, 0, "Turn you into man of hair.", 0, 0, 0, 2, "Stache of Hair", "Launch Set"},
    {6, 118, 55, 0, "Whoa! You wish these glasses would help you see further!", 0, 0, 0, 2, "Uncool Glasses", "Launch Set"},
    {7, 117, 120, 1, "Nothing makes you impressed anymore.", 0, 0, 0, 2, "Impressed Face", "Launch Set"},
    {8, 110, 460, 2, "Blop, blop blop. Your head is a fish now.", 0, 0, 0, 1, "Face of a Fish", "Launch Set"},
    {9, 111, 70, 0, "It won't make you gentleman.", 0, 0, 0, 1, "Top Hat", "Launch Set"},
    {10, 112, 50, 0, "If it rains, atleast you don't get wet.", 0, 0, 0, 1, "Bucket Hat", "Launch Set"},
    {11, 113, 180, 1, "Radical, pre-historical, individual.", 0, 0, 0, 1, "Sunglasses + Cap", "Launch Set"},
    {12, 114, 210, 1, "It almost looks like a haircut.", 0, 0, 0, 2, "Pinehattle", "Launch Set"},
    {13, 116, 185, 1, "They are way too cool, you might even start a group of tortoises.", 0, 0, 0, 2, "Shades of Way Cool", "Launch Set"},
    {14, 115, 25, 0, "You might have a chance with the boys now.", 0, 0, 0, 2, "Curly Hair", "Launch Set"},
    {15, 122, 53, 0, "Hmm.. I think this is fake.", 0, 0, 0, 1, "Blue Cap of Cool", "Launch Set"},
    {16, 123, 54, 0, "Most basic cap you can find.", 0, 0, 0, 1, "Green Cap of Cool", "Launch Set"},
    {17, 124, 56, 0, "This hat is made of real... Caps, I assume.", 0, 0, 0, 1, "Yellow Cap of Cool", "Launch Set"},
    {18, 125, 58, 0, "This hat needs ink, before it gets dirty.", 0, 0, 0, 1, "Blank Cap of Cool", "Launch Set"},
    {19, 126, 54, 0, "Way too radical.", 0, 0, 0, 1, "Dark Cap of Cool", "Launch Set"},
    {20, 109, 0, 0, "Free doesn't mean good.", 0, 0, 0, 1, "Super Feer Hat 6000", "Hidden Set"},
    {21, 108, 1500, 3, "Mystery lives within you.", 0, 0, 0, 1, "???", "Hidden Set"},
    {22, 96, 25, 0, "I think the shopkeeper fooled you.", 0, 0, 0, 1, "Newspaper hat", "Legit Set"},
    {23, 97, 60, 0, "Happy everything, you!", 0, 0, 0, 1, "Celebration hat", "Launch Set"},
    {24, 98, 53, 0, "Hide your face and become one with shadows.", 0, 0, 0, 2, "Black Scarf (face)", "Launch Set"},
    {25, 99, 45, 0, "The number #1 must-have item for sports fan.", 0, 0, 0, 1, "Sport-Fan Cap", "Launch Set"},
    {26, 100, 57, 0, "If you're balding, I recommend this for you.", 0, 0, 0, 1, "Black Scarf (head)", "Launch Set"},
    {27, 101, 89, 0, "Mother Russia will protect you from cold. I hope.", 0, 0, 0, 1, "Ushanka", "Launch Set"},
    {28, 102, 200, 1, "While wearing this helm, you're unable to craft.", 0, 0, 0, 1, "Miner Helmet", "Launch Set"},
    {29, 103, 76, 0, "It's just a used sock on your head.", 0, 0, 0, 1, "Sock Cap", "Launch Set"},
    {30, 104, 70, 0, "As little kid, I used to get sticks as gifts.", 0, 0, 0, 1, "Farm Hat", "Launch Set"},
    {31, 105, 170, 1, "They can't see me!", 0, 0, 0, 1, "Paperbag", "Launch Set"},
    {32, 106, 80, 0, "It's a biba, but for winters!", 0, 0, 0, 1, "Winter Biba", "Launch Set"},
    {33, 107, 35, 0, "Bowties are cute!", 0, 0, 0, 2, "Bowtie", "Launch Set"},
    {34, 95, 500, 3, "This hat is named after a famous artist.", 0, 0, 0, 1, "Quillmar hat", "Tarvelund Set"},
    {35, 94, 0, 3, "Thank you for watching Plinkaroo! Totally not paper!", 0, 0, 0, 1, "Plinkaroo hat", "Mystery Set"},
    {36, 93, 900, 3, "Your journey will be shared with a fly", 0, 0, 0, 1, "Turd.. Thing", "Hot Set"},
    {37, 92, 46, 0, "Gives you nerd-vision!", 0, 0, 0, 2, "Nerd Goggles", "Hot Set"},
    {38, 91, 51, 0, "You can swim with these! Useful... Right?", 0, 0, 0, 2, "Nerd Goggles", "Hot Set"},
    {39, 90, 30, 0, "You seem to have special view of fashion.", 0, 0, 0, 2, "Toilet Paper", "Hot Set"},
    {40, 89, 125, 1, "I like your hat. It is so bling.", 0, 0, 0, 1, "Bling Biba", "Hot Set"},
    {41, 88, 65, 0, "Ears which could speed you up. But they don't. Sorry, buddy.", 0, 0, 0, 1, "Bunny Ears", "Hot Set"},
    {42, 87, 70, 0, "Cat-bull, because why not?", 0, 0, 0, 1, "Bull Horns", "Hot Set"},
    {43, 86, 170, 1, "Looking spooky!", 0, 0, 0, 2, "Skull Mask", "Hot Set"},
    {44, 85, 140, 1, "If you have a good day, wear this!", 0, 0, 0, 2, "Wooden Sad Mask", "Hot Set"},
    {45, 84, 65, 0, "Ooh, you're badboy with spooky look!", 0, 0, 0, 1, "Skull Scarf", "Hot Set"},
    {46, 83, 460, 2, "ARE YOU READY TO PLAY - FOOT-FOOT-FOOT -", 0, 0, 0, 1, "Football Helmet", "Hot Set"},
    {47, 82, 68, 0, "You're chosen one! Or atleast, you should be.", 0, 0, 0, 1, "Coppo", "Hot Set"},
    {48, 81, 500, 2, "If you want to be bunny, this hat gives you hope.", 0, 0, 0, 1, "Bunny Hat", "Hot Set"},
    {49, 80, 50, 0, "Do you enjoy never being exposed to sun? Uh, you're weird.", 0, 0, 0, 2, "Cloud", "Hot Set"},
    {50, 79, 190, 1, "This is bunny-like!", 0, 0, 0, 1, "Bunny cap", "Hot Set"},
    {51, 78, 90, 0, "Get warmer, get more cloth on you.", 0, 0, 0, 1, "Hood of Winter", "Hot Set"},
    {52, 77, 486, 2, "WAY too retro. Why it isn't replaced with real Tulvi instead?", 0, 0, 0, 1, "Retro Hat", "Hot Set"},
    {53, 76, 140, 1, "Quack!", 0, 0, 0, 1, "Duck Cap", "Hot Set"},
    {54, 75, 260, 2, "Is this some sort of reference? I don't get it.", 0, 0, 0, 1, "Piggie", "Hot Set"},
    {55, 74, 280, 2, "Isn't this some sort of cannibalism?", 0, 0, 0, 1, "Black Cat", "Bandage Set"},
    {56, 73, 20, 0, "Who would break his own game anyway?", 0, 0, 0, 2, "Band-aid", "Bandage Set"},
    {57, 72, 120, 1, "I am not surprised to see this. I mean, just look at the developer. Geez.", 1, 0, 0, 1, "Glitch", "Bandage Set"},
}};
// clang-format on

constexpr std::array<Rarity, 4> kRarities{{
    {"Uncommon", kWhite},
    {"Rare", 32768},      // green
    {"Epic", 16711680},   // blue
    {"Unique", 8388736},  // purple
}};
}  // namespace

// Copies all eleven fields of the row, so a record never mixes two hats. Nothing returned tells
// whether the id was found: a caller that must know checks the id first, as tidy_inventory() does
// for its slots.
void hat_stats(double item, HatRecord& r) {
    // The range is negated as a whole so that NaN, for which both comparisons are false, is turned
    // away too. 57.5 passes the range, being below 58, but floor gives 57 and it is refused;
    // without that test the cast below would cut it to 57. The check has to come before the cast,
    // because converting a double that the target type cannot hold is undefined.
    if (!(item >= 0 && item < kHatCount) || item != std::floor(item)) return;
    const HatRow& h = kHats[static_cast<std::size_t>(item)];
    r.itemid = h.itemid;
    r.itemsprite = h.itemsprite;
    r.itemprice = h.itemprice;
    r.itemrarity = h.itemrarity;
    r.iteminfo = h.iteminfo;
    r.itemexp = h.itemexp;
    r.itemmaxexp = h.itemmaxexp;
    r.itemlevel = h.itemlevel;
    r.showears = h.showears;
    r.itemname = h.itemname;
    r.itemset = h.itemset;
}

// The reference points into a table that lives as long as the program, so a caller may keep it.
// rarity(2) gives "Epic" with 16711680, which is 0xFF0000: blue is the highest byte.
const Rarity& rarity(double itemrarity) {
    // NaN fails the first comparison and ends at the fallback, as do 4 and 1.5.
    if (itemrarity >= 0 && itemrarity < kRarities.size() && itemrarity == std::floor(itemrarity))
        return kRarities[static_cast<std::size_t>(itemrarity)];
    return kRarities[0];
}

// With a previous of 70, item 3 gives 121, while 58 or 2.5 gives 70 back.
double overlay_of(double item, double previous) {
    // The same test as in hat_stats(), so that both accept the same ids; a change to one belongs
    // in the other too, or a hat's sprite and its record could disagree.
    if (!(item >= 0 && item < kHatCount) || item != std::floor(item)) return previous;
    return kHats[static_cast<std::size_t>(item)].itemsprite;
}
