/*
 * Checks the hat catalogue, which fills a record from an id, against written-out rows and against
 * rules that hold for the whole range of ids. The rows pin down entries with a role of their own,
 * while the loop over kHatCount catches a repeated overlay or a value out of range. Ids outside
 * the catalogue must leave a record untouched, and overlay_of must then hand back its second
 * argument.
 */
#include <gtest/gtest.h>

#include <set>

#include "hats/hat_catalogue.h"

TEST(HatCatalogue, TheNoHatEntryAndTheHatsWithARole) {
    HatRecord r;
    hat_stats(0, r);
    EXPECT_EQ(r.itemid, 0);
    EXPECT_EQ(r.itemsprite, kNoHatSprite);
    EXPECT_EQ(r.itemprice, 0);
    EXPECT_EQ(r.itemrarity, 0);
    // A value of its own: the hats from 1 up have 1 or 2 here.
    EXPECT_EQ(r.showears, 10);
    EXPECT_EQ(r.itemname, "");
    EXPECT_EQ(r.iteminfo, "");
    EXPECT_EQ(r.itemset, "Launch Set");

    struct Case {
        double id, sprite, price, rarity, mode;
        const char* name;
        const char* set;
    };
    // Hats 37 and 38 share name, set, rarity and mode, so just the overlay (92 and 91) and the
    // price (46 and 51) tell them apart.
    const Case cases[] = {
        {1, 69, 150, 1, 1, "Hat Dog", "Launch Set"},          {20, 109, 0, 0, 1, "Super Feer Hat 6000", "Hidden Set"},
        {21, 108, 1500, 3, 1, "???", "Hidden Set"},           {22, 96, 25, 0, 1, "Newspaper hat", "Legit Set"},
        {34, 95, 500, 3, 1, "Quillmar hat", "Tarvelund Set"}, {35, 94, 0, 3, 1, "Plinkaroo hat", "Mystery Set"},
        {36, 93, 900, 3, 1, "Turd.. Thing", "Hot Set"},       {37, 92, 46, 0, 2, "Nerd Goggles", "Hot Set"},
        {38, 91, 51, 0, 2, "Nerd Goggles", "Hot Set"},        {56, 73, 20, 0, 2, "Band-aid", "Bandage Set"},
        {57, 72, 120, 1, 1, "Glitch", "Bandage Set"},
    };
    for (const Case& c : cases) {
        hat_stats(c.id, r);
        EXPECT_EQ(r.itemid, c.id);
        EXPECT_EQ(r.itemsprite, c.sprite) << c.id;
        EXPECT_EQ(r.itemprice, c.price) << c.id;
        EXPECT_EQ(r.itemrarity, c.rarity) << c.id;
        EXPECT_EQ(r.showears, c.mode) << c.id;
        EXPECT_EQ(r.itemname, c.name) << c.id;
        EXPECT_EQ(r.itemset, c.set) << c.id;
    }
}

TEST(HatCatalogue, AnIdOutsideTheCatalogueLeavesTheRecordAsItWas) {
    HatRecord r;
    // The record is filled with a real hat first, so that a bad id which cleared or overwrote it
    // would show.
    hat_stats(9, r);
    const HatRecord top_hat = r;
    // Ids are not rounded or cut to a whole number: 3.5 must not give hat 3, nor -0.5 the entry of
    // no hat.
    for (const double id : {58.0, -1.0, 3.5, 1e9, -0.5}) {
        hat_stats(id, r);
        EXPECT_EQ(r.itemid, top_hat.itemid) << id;
        EXPECT_EQ(r.itemname, top_hat.itemname) << id;
        EXPECT_EQ(r.itemsprite, top_hat.itemsprite) << id;
        EXPECT_EQ(overlay_of(id, 123), 123) << id;
    }
    // With a known id the fallback 123 is ignored.
    EXPECT_EQ(overlay_of(9, 123), top_hat.itemsprite);
}

TEST(HatCatalogue, EveryHatHasItsOwnOverlayAndOnlyTheGlitchHasExperience) {
    std::set<double> overlays;
    double dearest = 0, dearest_id = -1;
    for (int id = 0; id < kHatCount; ++id) {
        HatRecord r;
        hat_stats(id, r);
        EXPECT_EQ(r.itemid, id);
        // The insert reports false for an overlay already in the set. The loop starts at 0, so no
        // hat may share the overlay of the no-hat entry either.
        EXPECT_TRUE(overlays.insert(r.itemsprite).second) << "overlay " << r.itemsprite << " twice";
        EXPECT_EQ(r.itemexp, id == 57 ? 1 : 0) << id;
        EXPECT_EQ(r.itemmaxexp, 0) << id;
        EXPECT_EQ(r.itemlevel, 0) << id;
        if (id > 0) {
            EXPECT_TRUE(r.showears == 1 || r.showears == 2) << id;
            EXPECT_TRUE(r.itemrarity >= 0 && r.itemrarity <= 3) << id;
            EXPECT_FALSE(r.itemname.empty()) << id;
            // The numbers the save file keeps: 69 and 72 to 127.
            EXPECT_TRUE(r.itemsprite == 69 || (r.itemsprite >= 72 && r.itemsprite <= 127)) << id;
        }
        // Strictly greater, so of two equal prices the lower id would be kept.
        if (r.itemprice > dearest) {
            dearest = r.itemprice;
            dearest_id = id;
        }
    }
    EXPECT_EQ(dearest_id, 21);
    EXPECT_EQ(dearest, 1500);
}

TEST(HatCatalogue, RaritiesHaveTheirNamesAndColours) {
    struct Case {
        double rarity;
        const char* name;
        int colour;
    };
    // Rarity 7 lies outside the 0 to 3 that hats use and gets the same name and colour as 0.
    const Case cases[] = {{0, "Uncommon", 16777215},
                          {1, "Rare", 32768},
                          {2, "Epic", 16711680},
                          {3, "Unique", 8388736},
                          {7, "Uncommon", 16777215}};
    for (const Case& c : cases) {
        EXPECT_STREQ(rarity(c.rarity).name, c.name);
        EXPECT_EQ(rarity(c.rarity).colour, c.colour);
    }
}
