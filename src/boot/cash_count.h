#pragma once

class RoomState;

// A timer armed with a fraction of a frame fires after the whole frames it covers.
int frames_for(double count);

// The turning coin beside every cash figure: the controller's coin timer steps its frame, and
// each screen that shows it keeps the timer going.
void turn_coin(RoomState& c);

// The pace of a cash count (the results', the wardrobe's after a sale): while coins are left and
// the count's timer is idle it is armed, a coin a frame while 18 or more are left, then slower
// and slower, the last coin taking nine and a half frames.
void arm_cash_count(RoomState& c);

// How far right the "+ count" stands: one pixel per character of a tenth of the shown cash, so
// it steps out by three pixels (a point and two decimals) whenever the cash leaves a multiple
// of ten and back when it reaches the next.
double count_nudge(double fakecash);

// Where a cash count stands, as shares of the view: the turning coin, "x", the shown cash, and
// while coins are left the "+" and the coins left; all on one line.
struct CashCountPlaces {
    double coin, x, cash, plus, left, down;
};
// The cash count in white: the coin, "x" and the shown cash, then "+" and the coins still to
// come while there are any.
void draw_cash_count(const RoomState& c, const CashCountPlaces& at);
