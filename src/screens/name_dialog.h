#pragma once
#include <string>
#include <string_view>

namespace engine {
struct AsyncReply;
}
class buttens;

// The longest name the highscore table's name column holds in its smallest font and narrowest
// view (about 260 pixels of 18 px bold type): longer names are cut to this many characters.
inline constexpr int kNameMaxChars = 15;

// Asks for the name a finished run is entered under; the button keeps the request's id.
void ask_name(buttens& b);
// A confirmed, non-empty name to the button's own request becomes the name and leads to the
// highscores; anything else leaves the results screen as it is.
void answer_name(buttens& b, const engine::AsyncReply& reply);

// The first `max_chars` characters of a UTF-8 text, as a player counts them (grapheme clusters),
// so that a flag or an emoji family is kept whole or left out whole.
std::string first_characters(std::string_view text, int max_chars);
