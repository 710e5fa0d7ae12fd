/*
 * Asks for the player's name and takes the reply, matching the two by the request id kept as text
 * in the button's `msg`. An accepted name is stored before the room changes to the highscores.
 */
#include "screens/name_dialog.h"

#include <algorithm>

#include "boot/room_names.h"
#include "engine/dialogs.h"
#include "engine/graphemes.h"
#include "screens/buttens.h"

void ask_name(buttens& b) {
    b.msg = std::to_string(b.game().dialogs().text("What's your name?", "Player", kNameMaxChars));
}

void answer_name(buttens& b, const engine::AsyncReply& reply) {
    if (reply.kind != engine::AsyncReply::Kind::text || b.msg != std::to_string(reply.id)) return;
    if (!reply.ok || reply.text.empty()) return;
    Session::of(b.game()).globals().name = first_characters(reply.text, kNameMaxChars);
    b.game().goto_room(kHighscoreRoom);
}

std::string first_characters(std::string_view text, int max_chars) {
    // A negative limit becomes 0, since the cast would turn it into a huge count.
    return std::string(engine::first_clusters(text, static_cast<std::size_t>(std::max(max_chars, 0))));
}
