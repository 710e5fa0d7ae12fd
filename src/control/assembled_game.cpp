/*
 * Builds the game in one constructor, then refuses it if the first room's name is unknown.
 */
#include "control/assembled_game.h"

#include "control/rooms.h"

AssembledGame::AssembledGame(const GameSetup& setup)
    : game_(setup.atlas, setup.seed), session_(game_, setup.first_room) {
    game_.attach_storage(setup.storage);
    game_.display() = setup.display;
    add_rooms(game_);
}

std::unique_ptr<AssembledGame> AssembledGame::assemble(const GameSetup& setup, std::string& error) {
    std::unique_ptr<AssembledGame> made(new AssembledGame(setup));
    // Only now can the name be checked: the constructor's add_rooms has registered the rooms.
    if (made->game_.room_index(setup.first_room) < 0) {
        error = "there is no room called " + setup.first_room;
        return nullptr;
    }
    return made;
}
