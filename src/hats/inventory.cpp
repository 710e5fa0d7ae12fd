/*
 * Keeps the hat slots and the worn hat in Globals in step with the catalogue. grant_hat() fills a
 * free slot through hat_stats() and fill(), and hidden_hat_reward() builds on it. tidy_inventory()
 * repairs the slots first and judges the worn hat last, since that depends on which slots hold
 * real hats.
 */
#include "hats/inventory.h"

#include <cmath>

#include "boot/globals.h"
#include "hats/hat_catalogue.h"

namespace {
constexpr double kHiddenHatTally = 20;

// Unlike hat_stats(), this refuses 0, the id of an empty slot; NaN fails as well.
bool is_hat(double id) { return id >= 1 && id < kHatCount && id == std::floor(id); }

void fill(HatSlot& s, const HatRecord& h) {
    s.inuse = 0;
    s.itemid = h.itemid;
    s.sprite = h.itemsprite;
    s.price = h.itemprice;
    s.rarity = h.itemrarity;
    s.info = h.iteminfo;
    s.exp = h.itemexp;
    s.maxexp = h.itemmaxexp;
    s.level = h.itemlevel;
    s.ears = h.showears;
    s.name = h.itemname;
    s.set = h.itemset;
}

// What a sale leaves in a slot.
const HatSlot kEmptied{0, 0, 0, 0, 0, "", 0, 0, 0, 0, "", ""};
}  // namespace

bool grant_hat(Globals& g, double id) {
    for (HatSlot& s : g.hatslot) {
        if (s.itemid != 0) continue;
        HatRecord h;
        hat_stats(id, h);
        fill(s, h);
        return true;
    }
    return false;
}

bool has_free_slot(const Globals& g) {
    for (const HatSlot& s : g.hatslot)
        if (s.itemid == 0) return true;
    return false;
}

bool hidden_hat_reward(Globals& g) {
    // The tally is tested first, so 20 grants nothing and 21 does; it is reset only after a grant,
    // so full slots cost the player nothing.
    if (g.noseguy <= kHiddenHatTally || !grant_hat(g, kHiddenHat)) return false;
    g.noseguy = 0;
    return true;
}

void tidy_inventory(Globals& g) {
    bool worn_is_owned = false;
    for (HatSlot& s : g.hatslot) {
        if (s.itemid == 0) continue;
        if (!is_hat(s.itemid)) {
            s = kEmptied;
            continue;
        }
        // The numbers a hat can have are the catalogue's; a file that says otherwise has been
        // altered, and its texts are kept as they are.
        HatRecord h;
        hat_stats(s.itemid, h);
        if (s.sprite != h.itemsprite || s.price != h.itemprice || s.rarity != h.itemrarity || s.ears != h.showears) {
            s.sprite = h.itemsprite;
            s.price = h.itemprice;
            s.rarity = h.itemrarity;
            s.ears = h.showears;
        }
        // Negated so that NaN counts as bad too; one bad value resets all three.
        if (!(s.exp >= 0) || !(s.maxexp >= 0) || !(s.level >= 0)) {
            s.exp = h.itemexp;
            s.maxexp = h.itemmaxexp;
            s.level = h.itemlevel;
        }
        if (s.inuse != 0 && s.inuse != 1) s.inuse = 0;
        worn_is_owned = worn_is_owned || s.itemid == g.equippeditem;
    }
    HatRecord worn;
    hat_stats(g.equippeditem, worn);
    // Id, sprite and mode must agree, or all three are reset together. An equippeditem of 0
    // matches no slot, since empty ones are skipped above, and so takes the reset as well.
    const bool sound = worn_is_owned && g.equippedhat == worn.itemsprite && g.activehat == worn.showears;
    if (!sound) {
        g.equippeditem = 0;
        g.equippedhat = kNoHatSprite;
        g.activehat = 0;
    }
}
