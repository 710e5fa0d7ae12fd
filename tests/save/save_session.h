#pragma once
#include "boot/session.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "engine/storage.h"

// The game's own save code without the rest of the game: a session that is never started (no
// assets, no room ever runs) on the storage a test hands it, cheap enough to make thousands.
struct SaveSession {
    explicit SaveSession(engine::Storage& storage) { game.attach_storage(&storage); }
    Globals& g() { return session.globals(); }

    engine::Atlas atlas;
    engine::Game game{atlas};
    Session session{game};
};
