/*
 * Turns recorded input events into calls on the game, in two layers. ScriptPlayer::apply walks its
 * event list with a cursor that only moves forward and hands each due event to apply_event, which
 * changes the game directly or posts it an AsyncReply. Replies to dialogs need an id, so
 * apply_event takes it from the OpenDialogs that both layers share.
 */
#include "platform/input/script_player.h"

#include "engine/game.h"

void apply_event(engine::Game& game, OpenDialogs* dialogs, const InputEvent& e) {
    using T = InputEvent::Type;
    engine::Input& in = game.input();
    switch (e.type) {
        case T::down: in.touch_down(e.x, e.y); break;
        case T::move: in.touch_move(e.x, e.y); break;
        case T::up: in.touch_up(); break;
        case T::back: in.back_key(); break;
        case T::returned: in.came_back(); break;
        case T::answer: {
            // With no dialogs given or no question open, the id is -1 and the answer is dropped.
            const int id = dialogs ? dialogs->take_question() : -1;
            if (id >= 0) game.post_reply({engine::AsyncReply::Kind::question, id, e.yes, {}, {}, false, 0, 0});
            break;
        }
        case T::text_ok:
        case T::text_cancel: {
            const int id = dialogs ? dialogs->take_text() : -1;
            if (id >= 0)
                game.post_reply({engine::AsyncReply::Kind::text, id, e.type == T::text_ok, e.text, {}, false, 0, 0});
            break;
        }
        case T::resize:
            game.display().width = e.width;
            game.display().height = e.height;
            break;
        case T::ad_loaded: {
            engine::AsyncReply notice;
            notice.kind = engine::AsyncReply::Kind::ad_notice;
            notice.type = "banner_load";
            notice.loaded = true;
            notice.width = e.ad_w;
            notice.height = e.ad_h;
            game.post_reply(std::move(notice));
            break;
        }
        case T::world: {
            const int id = game.world_table().take_oldest();
            // A negative id leaves nothing to reply to, so the event passes without effect.
            if (id < 0) break;
            engine::AsyncReply answer;
            answer.kind = engine::AsyncReply::Kind::world;
            answer.id = id;
            answer.status = e.status;
            answer.text = e.text;
            game.post_reply(std::move(answer));
            break;
        }
        case T::seed: break;  // read before the game starts
        case T::bot: break;   // the front end's, not the game's
    }
}

void ScriptPlayer::apply(engine::Game& game, std::int64_t frame, bool& bot_on,
                         const std::function<void(const InputEvent&)>& applied) {
    // The list is not sorted here: an event waits behind those before it, even if its own frame
    // has come.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        InputEvent e = events_[next_++];
        if (e.type == InputEvent::Type::bot) bot_on = e.yes;
        apply_event(game, &dialogs_, e);
        // An event stamped 10 but first reached at frame 12 is reported with 12.
        e.frame = frame;  // a late event is applied now, and replays so
        if (applied) applied(e);
    }
}
