/*
 * Starts, fades and stops the game's three looping tracks according to the room, the run's state
 * and the music setting. The indoor loop is tracked by the global `songon`, which has to change
 * together with every play and stop of it. The run room's two tracks have no such flag and are
 * stopped when that room ends.
 */
#include "screens/music.h"

#include <array>
#include <string_view>

#include "boot/room_names.h"
#include "boot/room_state.h"
#include "boot/session.h"

namespace {
constexpr std::array<std::string_view, 6> kIndoorRooms{kHubRoom,     kShopRoom,      kWardrobeRoom,
                                                       kOptionsRoom, kHighscoreRoom, kWorldRoom};
constexpr const char* kIndoors = "msc_indoors";
constexpr const char* kAmbience = "msc_ambience_01";
constexpr const char* kTheme = "msc_running_theme";
constexpr int kIndoorsPriority = 1, kAmbiencePriority = 50, kThemePriority = 1;
constexpr double kThemeGain = 0.5, kFadeInMs = 3000, kFadeOutMs = 500;

bool indoor(std::string_view room) {
    for (std::string_view r : kIndoorRooms)
        if (r == room) return true;
    return false;
}
}  // namespace

void room_start_music(Session& s) {
    Globals& g = s.globals();
    if (g.music < 0.5) return;
    engine::Audio& audio = s.game().audio();
    if (indoor(s.game().room().name)) {
        // Going from the hub to the shop finds `songon` at 1 and leaves the loop alone; a second
        // play would break its flow.
        if (g.songon < 0.5) {
            audio.play(kIndoors, kIndoorsPriority, true);
            g.songon = 1;
        }
    } else if (g.songon > 0.5) {
        audio.stop(kIndoors);
        g.songon = 0;
    }
}

void run_room_ambience(Session& s) {
    if (s.globals().music > 0.5) s.game().audio().play(kAmbience, kAmbiencePriority, true);
}

void running_theme(Session& s, const RoomState& c, bool runner) {
    if (s.globals().music < 0.5) return;
    engine::Audio& audio = s.game().audio();
    if (c.isgamesactiavated == 1 && runner && c.dead == 0) {
        audio.play(kTheme, kThemePriority, true);
        // Silenced at once, then raised to 0.5 over 3000 ms; without the first call the fade would
        // have no set starting point.
        audio.set_gain(kTheme, 0, 0);
        audio.set_gain(kTheme, kThemeGain, kFadeInMs);
    } else if (audio.gain(kTheme) != 0) {
        audio.set_gain(kTheme, kThemeGain, 0);
        audio.set_gain(kTheme, 0, kFadeOutMs);
    }
}

void run_room_end_music(Session& s) {
    if (s.game().room().name != kRunRoom) return;
    s.game().audio().stop(kAmbience);
    s.game().audio().stop(kTheme);
}

void switch_music(Session& s) {
    Globals& g = s.globals();
    if (g.music > 0.5) {
        if (g.songon > 0.5) {
            s.game().audio().stop(kIndoors);
            // Cleared with the stop, or room_start_music() would take the loop for playing and not
            // start it again.
            g.songon = 0;
        }
        g.music = 0;
    } else {
        g.music = 1;
    }
}

void switch_sound(Session& s) {
    Globals& g = s.globals();
    g.audio = g.audio > 0.5 ? 0 : 1;
}
