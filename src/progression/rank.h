#pragma once

struct Globals;

// The share of a run's points that becomes rank experience, by the rank held when the run ends:
// the higher the rank, the more runs each rank takes.
double experience_factor(double rank);

// One rank a frame while the experience reaches the threshold; each new rank raises the
// threshold by 32 plus the new rank. Nothing follows the top rank, whatever the experience.
void rank_up(Globals& g);
