#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "engine/random.h"
#include "hats/redeem_codes.h"
#include "shop/case_opening.h"
#include "shop/shop_offers.h"

// Every random draw of the hats and the shop, made 100,000 times with a fixed seed and held to
// its odds by a chi-square test at the 0.1 % level: each outcome's count against its expected
// share, and no outcome that the odds do not allow.
namespace {
using Odds = std::map<double, double>;  // hat -> chance

constexpr int kDraws = 100000;
constexpr double kZ999 = 3.090;  // the standard normal's 99.9 % point

struct Verdict {
    double statistic, limit;
    std::vector<double> strays;  // outcomes the odds do not allow
};

Verdict chi_square(const std::function<double()>& draw, const Odds& odds) {
    std::map<double, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[draw()];
    Verdict v{0, 0, {}};
    for (const auto& [hat, count] : seen)
        if (!odds.count(hat)) v.strays.push_back(hat);
    for (const auto& [hat, p] : odds) {
        const double expected = p * kDraws;
        const double d = (seen.count(hat) ? seen[hat] : 0) - expected;
        v.statistic += d * d / expected;
    }
    // The 99.9 % point of chi-square with k degrees of freedom (Wilson and Hilferty).
    const double k = static_cast<double>(odds.size()) - 1;
    v.limit = k * std::pow(1 - 2 / (9 * k) + kZ999 * std::sqrt(2 / (9 * k)), 3);
    std::printf("  %zu outcomes, chi-square %.1f, limit %.1f\n", odds.size(), v.statistic, v.limit);
    return v;
}

// Equal shares of a list's entries (an entry listed twice counts twice), weighted.
void add(Odds& odds, const std::vector<double>& list, double weight) {
    for (double hat : list) odds[hat] += weight / static_cast<double>(list.size());
}

// The shopkeeper's offer for a rank band, from its lists as the rules give them.
Odds offer_odds(int common_entries, int rare_entries, int epic_entries) {
    Odds common, rare, result;
    for (const std::vector<double>& set : std::vector<std::vector<double>>{
             {2, 3, 5, 6, 9}, {10, 14, 15, 16, 17}, {18, 19, 20, 22, 23}, {24, 25, 26, 27, 29}, {30, 32, 33, 22, 22}})
        add(common, set, 1.0 / 5);
    add(rare, {1, 7, 11, 12, 13}, 0.5);
    add(rare, {28, 31, 1, 7, 11}, 0.5);
    if (common_entries > 0)
        for (const auto& [hat, p] : common) result[hat] += p * common_entries / 5;
    if (rare_entries > 0)
        for (const auto& [hat, p] : rare) result[hat] += p * rare_entries / 5;
    if (epic_entries > 0) add(result, {4, 8}, epic_entries / 5.0);
    return result;
}
}  // namespace

TEST(RandomDraws, TheShopkeepersOffersFollowTheRank) {
    struct Band {
        double rank;
        int common, rare, epic;
    };
    const Band bands[] = {{0, 5, 0, 0},  {5, 5, 0, 0},  {6, 4, 1, 0},  {10, 4, 1, 0}, {11, 3, 2, 0}, {15, 3, 2, 0},
                          {16, 2, 3, 0}, {20, 2, 3, 0}, {21, 1, 4, 0}, {25, 1, 4, 0}, {26, 0, 5, 0}, {29, 0, 5, 0},
                          {30, 0, 4, 1}, {31, 0, 3, 2}, {32, 0, 3, 2}, {40, 0, 3, 2}};  // above the top, as an altered
                                                                                        // file may hold: as the top
    for (const Band& b : bands) {
        engine::Random random(7 + static_cast<std::uint64_t>(b.rank));
        const Odds odds = offer_odds(b.common, b.rare, b.epic);
        const Verdict v = chi_square([&] { return shopkeeper_items(b.rank, random); }, odds);
        EXPECT_TRUE(v.strays.empty()) << "rank " << b.rank;
        EXPECT_LT(v.statistic, v.limit) << "rank " << b.rank;
    }
    // Up to rank 5 the likeliest offer is hat 22, three times in twenty-five.
    EXPECT_DOUBLE_EQ(offer_odds(5, 0, 0).at(22), 3.0 / 25);
}

TEST(RandomDraws, TheRandomBoxGives22ForTheHatsItCannotGive) {
    Odds odds;
    for (int hat = 1; hat < 58; ++hat)
        if (hat != 20 && hat != 21 && hat != 35 && hat != 22) odds[hat] = 1.0 / 58;
    odds[22] = 5.0 / 58;
    engine::Random random(11);
    const Verdict v = chi_square([&] { return random_box(random); }, odds);
    EXPECT_TRUE(v.strays.empty());
    EXPECT_LT(v.statistic, v.limit);
}

TEST(RandomDraws, TheHotChestGivesMostlyItsCheapHats) {
    Odds odds;
    add(odds, {37, 38, 39, 41, 22}, 0.45);
    add(odds, {47, 49, 51, 22, 42}, 0.45);
    add(odds, {40, 43, 44, 45, 50}, 0.08);
    add(odds, {46, 48, 52}, 0.015);
    odds[36] = 0.005;
    EXPECT_DOUBLE_EQ(odds[22], 0.18);
    engine::Random random(13);
    double previous = -1;
    const Verdict v = chi_square([&] { return previous = hot_chest(random, previous); }, odds);
    EXPECT_TRUE(v.strays.empty()) << "hats 53 and 54, say, never come from it";
    EXPECT_LT(v.statistic, v.limit);
}

TEST(RandomDraws, TheGiftNeverGivesTheHiddenOrTheCodeOnlyHats) {
    Odds odds;
    for (int hat = 1; hat < 58; ++hat)
        if (hat != 20 && hat != 21 && hat != 35 && hat != 22) odds[hat] = 1.0 / 57;
    odds[22] = 4.0 / 57;
    engine::Random random(17);
    const Verdict v = chi_square([&] { return random_gift(random); }, odds);
    EXPECT_TRUE(v.strays.empty());
    EXPECT_LT(v.statistic, v.limit);
}
