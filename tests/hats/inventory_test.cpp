/*
 * Runs the inventory functions on a bare Globals, with no game or frames behind them. A slot
 * counts as taken when its itemid is not 0; grant_hat fills the first free one from the catalogue,
 * hidden_hat_reward turns a tally into a hat, and tidy_inventory repairs state that a save file
 * could have brought in. The tests set slots and worn-hat fields by hand, call the function under
 * test and look at what it left.
 */
#include <gtest/gtest.h>

#include "boot/globals.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"

namespace {
int owned(const Globals& g) {
    int n = 0;
    // The comparison adds 1 for a taken slot and 0 for an empty one.
    for (const HatSlot& s : g.hatslot) n += s.itemid != 0;
    return n;
}
}  // namespace

TEST(Inventory, AGrantFillsTheFirstEmptySlotWithTheCataloguesValues) {
    Globals g;
    // Slots 0 and 2 are taken, so the first grant must land in 1 and the next in 3.
    g.hatslot[0].itemid = 5;
    g.hatslot[2].itemid = 6;
    g.hatslot[1].info = "left over";  // what counts is the id alone
    ASSERT_TRUE(grant_hat(g, 36));
    const HatSlot& s = g.hatslot[1];
    EXPECT_EQ(s.itemid, 36);
    EXPECT_EQ(s.sprite, 93);
    EXPECT_EQ(s.price, 900);
    EXPECT_EQ(s.rarity, 3);
    EXPECT_EQ(s.ears, 1);
    EXPECT_EQ(s.name, "Turd.. Thing");
    EXPECT_EQ(s.set, "Hot Set");
    EXPECT_EQ(s.info, "Your journey will be shared with a fly");
    EXPECT_EQ(s.inuse, 0);
    EXPECT_EQ(g.equippeditem, 0);  // a grant never puts the hat on
    // The same hat again takes a further slot.
    ASSERT_TRUE(grant_hat(g, 36));
    EXPECT_EQ(g.hatslot[3].itemid, 36);
    // With every slot taken nothing changes.
    while (grant_hat(g, 9)) {
    }
    // Four slots were taken before the loop, so it made 14 grants and ended on the first refusal.
    EXPECT_EQ(owned(g), 18);
    EXPECT_FALSE(has_free_slot(g));
    const HatSlot last = g.hatslot[17];
    EXPECT_FALSE(grant_hat(g, 1));
    EXPECT_EQ(g.hatslot[17].itemid, last.itemid);
}

TEST(Inventory, TheHiddenHatComesAboveTwentyMeetingsAndWaitsForASlot) {
    struct Case {
        double noseguy;
        bool full;
        bool granted;
        double tally_after;
    };
    // The tally must be above 20, so 20.3 is enough and 20 is not. A grant sets it to 0 rather
    // than subtracting, as 35 shows, while a full inventory leaves 21 standing for a later try.
    const Case cases[] = {{20, false, false, 20}, {20.3, false, true, 0}, {35, false, true, 0}, {21, true, false, 21}};
    for (const Case& c : cases) {
        Globals g;
        g.noseguy = c.noseguy;
        if (c.full)
            while (grant_hat(g, 3)) {
            }
        hidden_hat_reward(g);
        EXPECT_EQ(g.noseguy, c.tally_after) << c.noseguy;
        bool has21 = false;
        for (const HatSlot& s : g.hatslot) has21 = has21 || s.itemid == kHiddenHat;
        EXPECT_EQ(has21, c.granted) << c.noseguy;
        if (c.full) {
            // A slot freed by a sale takes it at the next try.
            g.hatslot[7].itemid = 0;
            hidden_hat_reward(g);
            EXPECT_EQ(g.hatslot[7].itemid, kHiddenHat);
            EXPECT_EQ(g.noseguy, 0);
        }
    }
}

TEST(Inventory, AnAlteredFileIsBroughtToASoundState) {
    struct Case {
        const char* what;
        void (*alter)(Globals&);
        void (*check)(const Globals&);
    };
    const Case cases[] = {
        {"ids outside the catalogue empty their slots",
         [](Globals& g) {
             g.hatslot[0].itemid = 58;
             g.hatslot[1].itemid = -3;
             // Between two valid ids, so a range check alone would let it through.
             g.hatslot[2].itemid = 4.5;
             // Just the id is set, so the price of 70 checked below has to be filled in by
             // tidy_inventory.
             g.hatslot[3].itemid = 9;
         },
         [](const Globals& g) {
             for (int i = 0; i < 3; ++i) EXPECT_EQ(g.hatslot[static_cast<std::size_t>(i)].itemid, 0) << i;
             EXPECT_EQ(g.hatslot[3].itemid, 9);
             EXPECT_EQ(g.hatslot[3].price, 70);  // its numbers from the catalogue
         }},
        {"a negative price or level comes from the catalogue",
         [](Globals& g) {
             grant_hat(g, 13);
             g.hatslot[0].price = -500;
             g.hatslot[0].level = -2;
             g.hatslot[0].name = "my shades";
         },
         [](const Globals& g) {
             EXPECT_EQ(g.hatslot[0].price, 185);
             EXPECT_EQ(g.hatslot[0].level, 0);
             EXPECT_EQ(g.hatslot[0].name, "my shades");  // texts are the player's
         }},
        {"a worn hat that is not owned comes off",
         [](Globals& g) {
             grant_hat(g, 2);
             g.equippeditem = 36;
             g.equippedhat = 93;
             g.activehat = 1;
         },
         [](const Globals& g) {
             EXPECT_EQ(g.equippeditem, 0);
             EXPECT_EQ(g.equippedhat, kNoHatSprite);
             EXPECT_EQ(g.activehat, 0);
         }},
        {"a worn hat that is owned stays on",
         [](Globals& g) {
             grant_hat(g, 36);
             g.equippeditem = 36;
             g.equippedhat = 93;
             g.activehat = 1;
         },
         [](const Globals& g) { EXPECT_EQ(g.equippeditem, 36); }},
        {"a worn hat with another hat's look comes off",
         [](Globals& g) {
             grant_hat(g, 36);
             g.equippeditem = 36;
             // 93 is the overlay of hat 36 and 72 that of hat 57, so owning the worn id is not
             // enough: the look must match it.
             g.equippedhat = 72;
             g.activehat = 2;
         },
         [](const Globals& g) { EXPECT_EQ(g.equippeditem, 0); }},
    };
    for (const Case& c : cases) {
        Globals g;
        c.alter(g);
        tidy_inventory(g);
        SCOPED_TRACE(c.what);
        c.check(g);
    }
}
