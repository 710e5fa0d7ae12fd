/*
 * Fills the shop's slots from the rank in the globals, which must be loaded first. Each hat offer
 * draws one hat from every list, narrows those to one pick per rarity, and lets the rank's band
 * choose among the three. The cases have fixed ids and prices and follow the hats.
 */
#include "shop/shop_offers.h"

#include <array>

#include "boot/session.h"
#include "engine/random.h"
#include "hats/hat_catalogue.h"

namespace {
using List = std::array<double, 5>;
// The five cheap lists a common pick comes from, one draw each; hat 22 stands in two of them.
constexpr std::array<List, 5> kSets{{
    {2, 3, 5, 6, 9},       // setone
    {10, 14, 15, 16, 17},  // settwo
    {18, 19, 20, 22, 23},  // setthree
    {24, 25, 26, 27, 29},  // setfour
    {30, 32, 33, 22, 22},  // setfive
}};
// Hats 1, 7 and 11 stand in both lists, so with even draws a rare pick is each of them 1 time in
// 5, and each of the other four 1 time in 10.
constexpr std::array<List, 2> kRare{{
    {1, 7, 11, 12, 13},  // rarert
    {28, 31, 1, 7, 11},  // rarerts
}};
constexpr std::array<double, 2> kEpic{4, 8};

// By rank, the five entries one of which is the offer.
enum Pick { common, rare, epic };
// A band holds up to and including its rank. Repeated entries are the weights: two rares among the
// five make 2 in 5.
struct Band {
    double upto;
    std::array<Pick, 5> entries;
};
// Must stay in rising order, as the first band that holds the rank is taken.
constexpr std::array<Band, 8> kBands{{
    {5, {common, common, common, common, common}},
    {10, {common, common, common, rare, common}},
    {15, {common, common, rare, rare, common}},
    {20, {common, common, rare, rare, rare}},
    {25, {common, rare, rare, rare, rare}},
    {29, {rare, rare, rare, rare, rare}},
    {30, {rare, rare, epic, rare, rare}},
    {32, {epic, rare, rare, rare, epic}},
}};

double one_of(const List& list, engine::Random& random) {
    return list[static_cast<std::size_t>(random.integer(static_cast<int>(list.size()) - 1))];
}

struct CaseOffer {
    double id, price;
    const char* name;
};
constexpr CaseOffer kCases[] = {{kHotChest, 50, "Hot Chest"}, {kRandomBox, 200, "Random Box"}};
}  // namespace

double shopkeeper_items(double rank, engine::Random& random) {
    // Every list is drawn, as the shopkeeper always does, before the pick between them.
    std::array<double, 5> set_draws{};
    for (std::size_t i = 0; i < kSets.size(); ++i) set_draws[i] = one_of(kSets[i], random);
    std::array<double, 2> rare_draws{};
    for (std::size_t i = 0; i < kRare.size(); ++i) rare_draws[i] = one_of(kRare[i], random);
    // The order must match Pick, whose values index this array.
    const double picks[] = {set_draws[static_cast<std::size_t>(random.integer(4))],
                            rare_draws[static_cast<std::size_t>(random.integer(1))],
                            kEpic[static_cast<std::size_t>(random.integer(1))]};
    // Rank 12 passes the bands ending at 5 and 10 and stops at 15.
    const Band* band = &kBands.back();
    for (const Band& b : kBands) {
        if (rank <= b.upto) {
            band = &b;
            break;
        }
    }
    return picks[band->entries[static_cast<std::size_t>(random.integer(4))]];
}

void fill_shop(Session& s) {
    Globals& g = s.globals();
    // The offers are drawn independently, so one hat can stand in two slots.
    for (int i = 0; i < kHatOffers; ++i) {
        HatRecord h;
        hat_stats(shopkeeper_items(g.rank, s.game().random()), h);
        g.shopslot[static_cast<std::size_t>(i)] = {h.itemid, h.itemprice, h.itemrarity, h.itemname, 0};
    }
    // The cases take slots 3 and 4; the closing 1 marks a case, where the hats have 0.
    for (std::size_t k = 0; k < std::size(kCases); ++k)
        g.shopslot[kHatOffers + k] = {kCases[k].id, kCases[k].price, 0, kCases[k].name, 1};
}
