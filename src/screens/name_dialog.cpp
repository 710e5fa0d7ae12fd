#include "screens/name_dialog.h"

#include "boot/room_names.h"
#include "engine/dialogs.h"
#include "engine/font.h"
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
    std::size_t end = 0;
    for (int n = 0; n < max_chars && end < text.size(); ++n) engine::next_codepoint(text, end);
    return std::string(text.substr(0, end));
}
