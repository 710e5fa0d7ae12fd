#pragma once

// The run's tables: difficulty by the run clock, and world speed and jump by power.

// Difficulty 0 to 4 from the whole seconds of the run. At exactly 8, 15, 30 and 120 seconds the
// previous value stays, so the caller passes the difficulty it has.
double difficulty_for(double seconds, double current);

struct PowerRule {
    double powerup;
    double gamespeed;
    double jump;
};
// The rule for a power (0 none, 3 cactus, 4 owl, 10 fat); an unknown power runs as none.
const PowerRule& power_rule(double powerup);

// Worn over the cat's own head (layered, as the wardrobe puts it on), the hat of time takes
// the world's speed and the jump from the run clock instead: the world slows down until it runs
// backwards, and the jump, 13 at the start, sinks with it.
struct Globals;
bool time_hat_rules(const Globals& g);
struct TimeHatRule {
    double gamespeed;
    double jump;
};
TimeHatRule time_hat_rule(double seconds);

// The duration of a power in clock ticks, from the controller's fields; 0 for none.
struct PowerDurations {
    double mcactus, mowl, mfat;
};
double power_duration(double powerup, const PowerDurations& d);

// The warning blink after one step: 0 steady, 1 slow, 2 fast.
double warning_blink(double powerup, double pcounter, double duration, double blink);
