/*
 * Plays named sounds through SDL_mixer. The constructor maps names to files; play() gets the
 * chunk, asks the voice table for a voice and starts the sound on the channel of that number.
 * stop() and set_gain() find a sound's channels again through the same table, so table and mixer
 * have to change together. Without a device open_ stays false and nothing reaches the mixer.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
constexpr int kRate = 44100;
}  // namespace

SdlAudio::SdlAudio(const std::string& folder) {
    // Every sound of the game is mono, so the mix is too: half the memory for loaded sounds.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) {
        std::fprintf(stderr, "whisker-dash: no audio device (%s); playing silently\n", SDL_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(VoiceTable::kVoices);
    std::ifstream list(folder + "/sounds/sounds.txt");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream f(line);
        std::string name, file;
        // Skips blank lines, lines of a single word and names that begin with #.
        if (!(f >> name >> file) || name[0] == '#') continue;
        files_[name] = folder + "/sounds/" + file;
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback ends before the chunks it reads are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(std::string_view sound) {
    auto it = chunks_.find(sound);
    if (it != chunks_.end()) return it->second;
    auto file = files_.find(sound);
    if (file == files_.end()) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(file->second.c_str());
    if (!c) std::fprintf(stderr, "whisker-dash: cannot load %s\n", file->second.c_str());
    // A sound that failed stays failed: no retry on every play.
    chunks_.emplace(std::string(sound), c);
    return c;
}

void SdlAudio::play(std::string_view sound, int priority, bool loop) {
    if (!open_) return;
    Mix_Chunk* c = chunk(sound);
    if (!c) return;
    const int ch = voices_.pick(priority, [](int v) { return Mix_Playing(v) != 0; });
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    voices_.take(ch, sound, priority);
    // Volume belongs to the channel, which may still have the last sound's, so it is set on each
    // play: a gain of 0.5 gives 64 of 128.
    Mix_Volume(ch, static_cast<int>(std::lround(voices_.gain_of(sound) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(ch, c, loop ? -1 : 0);
}

void SdlAudio::stop(std::string_view sound) {
    if (!open_) return;
    for (int ch = 0; ch < VoiceTable::kVoices; ++ch)
        if (voices_.plays(ch, sound) && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void SdlAudio::set_gain(std::string_view sound, double gain) {
    // Kept even without a device or while the sound is not playing, since play() reads the gain
    // back.
    voices_.set_gain(sound, gain);
    if (!open_) return;
    const int volume = static_cast<int>(std::lround(voices_.gain_of(sound) * MIX_MAX_VOLUME));
    for (int ch = 0; ch < VoiceTable::kVoices; ++ch)
        if (voices_.plays(ch, sound)) Mix_Volume(ch, volume);
}
