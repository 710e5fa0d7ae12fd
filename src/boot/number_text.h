#pragma once
#include <string>

// The text of a number as the game shows it: a whole value without a decimal point, any other
// value with two decimals.
std::string number_text(double v);
