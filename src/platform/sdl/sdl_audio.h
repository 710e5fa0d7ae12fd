#pragma once
#include <map>
#include <string>

#include "engine/services.h"
#include "platform/voice_table.h"

struct Mix_Chunk;

// Sound through SDL_mixer, on a channel a voice (VoiceTable): when all are busy, a new sound takes
// the voice of the lowest-priority sound below its own priority, or is not played.
class SdlAudio : public engine::AudioBackend {
public:
    // Opens the audio device and reads the list of sounds in <folder>/sounds/sounds.txt; a sound
    // is loaded when it first plays, so a session holds only what it has used. Without a device
    // it stays silent, and says so once.
    explicit SdlAudio(const std::string& asset_folder);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return open_; }
    void play(std::string_view sound, int priority, bool loop) override;
    void stop(std::string_view sound) override;
    void set_gain(std::string_view sound, double gain) override;

private:
    Mix_Chunk* chunk(std::string_view sound);

    bool open_ = false;
    std::map<std::string, std::string, std::less<>> files_;  // every sound the game has, by name
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // the ones played so far
    VoiceTable voices_;
};
