#pragma once

// The rooms, by the names the rules give them, in the room order. Every room change and every
// test of the room on show names one of these; the room order itself (control/rooms.cpp) is
// made of them, so a name written wrong anywhere is a compile error.
inline constexpr const char* kBootRoom = "rmboot";
inline constexpr const char* kTitleRoom = "rm_menu";
inline constexpr const char* kRunRoom = "testlevel";
inline constexpr const char* kHighscoreRoom = "highscores";
inline constexpr const char* kHubRoom = "rm_character";
inline constexpr const char* kWardrobeRoom = "rm_hats";
inline constexpr const char* kShopRoom = "rm_shop";
inline constexpr const char* kOptionsRoom = "rm_options";
// The world table, reached from the hub while the world table's switch is on.
inline constexpr const char* kWorldRoom = "rm_world";
