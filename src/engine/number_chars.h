#pragma once
#include <string>
#include <string_view>

namespace engine {

// Doubles as text and back in the form std::to_chars and std::from_chars give: the shortest
// digits that read back exactly, fixed or scientific whichever is shorter; a strict reading of
// the whole text. Not every standard library has them for doubles (the web build's has not),
// so these stand in for them and give the same text everywhere.
std::string shortest_text(double v);
// The whole text as a number: an optional '-', digits with an optional point, an optional
// exponent; "inf" and "nan" in any case. False for anything else or beyond a double's range.
bool read_number(std::string_view text, double& v);

// The same, worked out with printf and strtod: what the two above use where the standard
// library lacks them, and what the tests hold against the library where it has them.
std::string shortest_text_by_printf(double v);
bool read_number_by_strtod(std::string_view text, double& v);

}  // namespace engine
