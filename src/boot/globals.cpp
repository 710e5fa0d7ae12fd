/*
 * Writes the process-wide state into a JSON object that the caller has opened and will close.
 */
#include "boot/globals.h"

#include "engine/font.h"
#include "engine/json.h"

void Globals::write(engine::Json& j) const {
    j.field("audio", audio).field("music", music).field("songon", songon).field("name", name);
    // The font goes out by name, and a null pointer as an empty string.
    j.field("Font", Font ? Font->name : std::string());
    j.field("experiencescale", experiencescale).field("noseguy", noseguy);
    j.field("points", points).field("scoreseconds", scoreseconds);
    j.field("cash", cash).field("bestpoints", bestpoints).field("rank", rank);
    j.field("rankexp", rankexp).field("rankmaxexp", rankmaxexp);
    j.key("hatslot").begin_array();
    // Unused slots are written too, so a row's index in the dump is its slot number.
    for (const HatSlot& s : hatslot) {
        // Rows carry no keys: a reader knows each value by its position, which follows the order
        // of HatSlot's fields.
        j.begin_array().value(s.inuse).value(s.itemid).value(s.sprite).value(s.price).value(s.rarity);
        j.value(s.info).value(s.exp).value(s.maxexp).value(s.level).value(s.ears).value(s.name).value(s.set);
        j.end_array();
    }
    j.end_array();
    j.key("shopslot").begin_array();
    for (const ShopSlot& s : shopslot) {
        j.begin_array().value(s.id).value(s.price).value(s.rarity).value(s.name).value(s.kind);
        j.end_array();
    }
    j.end_array();
    j.key("score_array").begin_array();
    for (const ScoreRow& r : score_array) j.begin_array().value(r.name).value(r.points).value(r.time).end_array();
    j.end_array();
    j.field("activehat", activehat).field("equippedhat", equippedhat).field("equippeditem", equippeditem);
    j.field("freehat", freehat).field("quillmar", quillmar).field("zorvel", zorvel);
    j.field("bandaid", bandaid).field("randombox", randombox);
}
