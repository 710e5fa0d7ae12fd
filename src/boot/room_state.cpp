/*
 * Writes the controller's state as JSON, each key spelled like its member and in the order the
 * class declares them; the looked-up `hat` record is left out.
 */
#include "boot/room_state.h"

#include "engine/json.h"

void RoomState::write_fields(engine::Json& j) const {
    j.field("isgamesactiavated", isgamesactiavated).field("canstart", canstart).field("gamespeed", gamespeed);
    j.field("gameworldspeedgrass", gameworldspeedgrass).field("seconds", seconds).field("difficulty", difficulty);
    // The time left takes all of these to work out: `powerup` 3 picks `mcactus`, so with
    // `pcounter` 4 of 10 about six seconds remain.
    j.field("powerup", powerup).field("pcounter", pcounter).field("mcactus", mcactus).field("mowl", mowl);
    j.field("mfat", mfat).field("sausages", sausages).field("coined", coined).field("dead", dead);
    j.field("chunk", chunk).field("generate", generate).field("maxgenerate", maxgenerate);
    j.field("generatetimer", generatetimer).field("pause", pause).field("percent", percent);
    j.field("xslots", xslots).field("yslots", yslots).field("slotWidth", slotWidth).field("slotHeight", slotHeight);
    j.field("hati", hati).field("slotchek", slotchek).field("rarityequip", rarityequip);
    j.field("itemname", itemname).field("iteminfo", iteminfo).field("sold", sold);
    j.field("caseopening", caseopening).field("casepseed", casepseed).field("casebox", casebox);
    j.field("randomcaseitem", randomcaseitem).field("caseicon", caseicon).field("casepaid", casepaid);
    j.field("fakecash", fakecash).field("pointmoney", pointmoney).field("addfakeexp", addfakeexp);
    // A -1 in `msg` or `savei` means no question asked yet or no row entered.
    j.field("fakelevel", fakelevel).field("triggerme", triggerme).field("msg", msg).field("savei", savei);
}
