#pragma once

struct Globals;

// Puts hat `id` into the first empty slot (one whose id is exactly 0), with the catalogue's
// values and unmarked; false, and nothing changed, when every slot is taken. It never puts the
// hat on. The one way a hat joins the inventory in play.
bool grant_hat(Globals& g, double id);

// Whether some slot is empty.
bool has_free_slot(const Globals& g);

// Hat 21 for meeting burrowers often enough: while the tally is above 20 it goes into the first
// free slot, and the tally starts again; with every slot taken it waits for one to come free.
// True in the frame it is granted.
bool hidden_hat_reward(Globals& g);

// Brings an inventory and a worn hat read from a file into a state the game can play: a slot
// naming no hat of the catalogue is emptied, a slot's values outside what its hat can have are
// the catalogue's again, and a worn hat that is not a hat or not owned is taken off.
void tidy_inventory(Globals& g);
