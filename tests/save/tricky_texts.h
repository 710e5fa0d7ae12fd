#pragma once
#include <string>
#include <vector>

// Texts a player can type, or a damaged file can hold, that a naive INI writer mangles: each
// must come back from the save file byte for byte.
struct TrickyText {
    const char* what;
    std::string text;
};

const std::vector<TrickyText>& tricky_texts();
